#include "generators/home/FullScreenCarouselWindow.h"

#include "common/BoxText.h"
#include "common/ColorBox.h"
#include "common/Fragments.h"
#include "common/Piece.h"
#include "common/TextRoutines.h"
#include "generators/home/CarouselForm.h"
#include "platform/net/Http.h"
#include "platform/MessageBox.h"
#include "platform/controls/OverlayGroup.h"
#include "shell/Addresses.h"

namespace {
// Item → word of the effect and easing combos.
const QStringList scrollWords{"none", "fade", "scrollx", "scrolly"};
// Looked up by combo index, so the order must match the items of 组合框2. SelectScrollMode also
// relies on easeNone being first.
const QStringList easingWords{"easeNone",     "easeBoth",   "easeOut",   "easeOutStrong", "easeIn",
                              "easeInStrong", "bounceBoth", "bounceOut", "bounceIn",      "backOut",
                              "backIn",       "elasticOut", "elasticIn", "easeBothStrong"};
// Buttons of picture groups 1..6: clear link, clear picture, clear thumbnail, picture ↓ thumbnail.
constexpr int groupButtons[6][4] = {{10, 11, 12, 9},  {15, 14, 13, 16}, {19, 18, 17, 20},
                                    {23, 22, 21, 24}, {27, 26, 25, 28}, {31, 30, 29, 32}};
}  // namespace

FullScreenCarouselWindow::FullScreenCarouselWindow(QWidget* parent) : QWidget(parent) {}

// Defined here because deleting the CarouselForm needs its complete type, which the header only
// declares.
FullScreenCarouselWindow::~FullScreenCarouselWindow() = default;

void FullScreenCarouselWindow::wire() {
    // Both windows read the fragments of the carousel.
    loadFragments(this, QStringLiteral("FullScreenCarouselGenerator"));
    form = std::make_unique<CarouselForm>(this);
    CarouselForm& f = *form;
    makeOverlayGroup(f.分组框18);
    slides = std::make_unique<SlideList>(
        f.超级列表框1, SlideList::Boxes{f.编辑框_代码1, f.编辑框_代码2, f.编辑框_代码3, f.编辑框5}, 100);
    f.超级链接框1->setAddress(Addresses::of(QStringLiteral("home.carousel.arrowDownload")));
    f.超级链接框2->setAddress(Addresses::of(QStringLiteral("home.carousel.arrowBrowse")));

    for (int n = 1; n <= 6; ++n)
        connect(f.addButtons[n - 1], &QPushButton::clicked, this, [this, n] { AddFixedPictures(n); });
    connect(f.组合框3, &QComboBox::activated, this, &FullScreenCarouselWindow::ShowPictureGroups);
    connect(f.按钮35, &QPushButton::clicked, this, &FullScreenCarouselWindow::ClearPictureGroups);
    connect(f.选择框1, &QCheckBox::clicked, this, &FullScreenCarouselWindow::ToggleCountdownPanel);
    connect(f.按钮36, &QPushButton::clicked, this, &FullScreenCarouselWindow::CloseCountdownSettings);
    connect(f.按钮1, &QPushButton::clicked, this, &FullScreenCarouselWindow::AddModuleRow);
    connect(f.按钮2, &QPushButton::clicked, this, &FullScreenCarouselWindow::UpdateModuleRow);
    connect(f.按钮3, &QPushButton::clicked, this, &FullScreenCarouselWindow::DeleteModuleRow);
    slides->onDoubleClick([this] { RestoreRowToInputs(); });
    slides->onRightPress([this] { PreviewThumbnail(); });
    connect(f.组合框1, &QComboBox::activated, this, &FullScreenCarouselWindow::SelectScrollMode);
    connect(f.组合框2, &QComboBox::activated, this, &FullScreenCarouselWindow::SelectEasing);
    connect(f.小图宽, &QLineEdit::textChanged, this, &FullScreenCarouselWindow::KeepThumbnailAspect);
    connect(f.大图宽, &QLineEdit::textChanged, this, &FullScreenCarouselWindow::KeepThumbnailAspect);
    tieColorToBox(f.颜色选择器1, f.编辑框75);
    connect(f.按钮4, &QPushButton::clicked, this, &FullScreenCarouselWindow::GenerateCarouselCode);
    connect(f.按钮5, &QPushButton::clicked, this, &FullScreenCarouselWindow::CopyCarouselCode);
    connect(f.生成时间1, &QPushButton::clicked, this, &FullScreenCarouselWindow::CountdownBlockBuilder);

    for (int k = 0; k < 6; ++k) {
        const auto button = [this](int n) {
            return formControl<QPushButton>(this, QStringLiteral("按钮%1").arg(n));
        };
        connect(button(groupButtons[k][0]), &QPushButton::clicked, f.links[k], &QLineEdit::clear);
        connect(button(groupButtons[k][1]), &QPushButton::clicked, f.pictures[k], &QLineEdit::clear);
        connect(button(groupButtons[k][2]), &QPushButton::clicked, f.thumbnails[k], &QLineEdit::clear);
        connect(button(groupButtons[k][3]), &QPushButton::clicked, this,
                [this, k] { CopyBigUrlToThumbnail(k + 1); });
    }
    connect(f.按钮33, &QPushButton::clicked, f.左箭头, &QLineEdit::clear);
    connect(f.按钮34, &QPushButton::clicked, f.右箭头, &QLineEdit::clear);
    connect(f.按钮6, &QPushButton::clicked, f.链接1, &QLineEdit::clear);
    connect(f.按钮7, &QPushButton::clicked, f.图片1, &QLineEdit::clear);
    connect(f.按钮8, &QPushButton::clicked, this,
            [this] { form->编辑框_代码2->setText(form->图片1->text()); });
    connect(f.按钮1_清空2, &QPushButton::clicked, this, [this] { slides->clearThumbnailUrl(); });
    connect(f.按钮1_清空1, &QPushButton::clicked, this, [this] { slides->clearModuleCode(); });
}

// The big picture's size is written into the text at the time of the call. A row built at 1920
// wide keeps that width in its code even if 大图宽 changes before the module is generated.
QString FullScreenCarouselWindow::slideCode(QWidget* link, QWidget* picture) const {
    return joinPieces({"<a href=\"", link, "\" target=\"_blank\"><img src=\"", picture, "\" width=\"",
                       form->大图宽, "px\" height=\"", form->大图高, "px\" border=\"0px\"></a>"});
}

// Fills all six slots whatever number of groups is on screen; AddFixedPictures decides how many
// become rows.
void FullScreenCarouselWindow::BuildFixedSlides() {
    for (int k = 0; k < 6; ++k) fixedSlideCodes()[k] = slideCode(form->links[k], form->pictures[k]);
}

// An unset slot reads as an empty string through value_or, so no picture code is carried over to a
// later addition.
void FullScreenCarouselWindow::ResetFixedSlides() {
    for (auto& code : fixedSlideCodes()) code.reset();
}

// Counts the rows present at the time of the call, so it is asked before the new row is appended:
// with four rows the caption is 第5个图.
QString FullScreenCarouselWindow::nextFixedCaption() const {
    return QStringLiteral("第%1个图").arg(slides->count() + 1);
}

// k counts from 1, hence the k - 1 for the arrays. The slot must have been filled by
// BuildFixedSlides, and with a countdown 倒计时_汇总 must already hold its block, since both are only
// copied here.
void FullScreenCarouselWindow::appendFixedRow(int k, bool withCountdown) {
    SlideRow row;
    row.caption = nextFixedCaption();
    if (withCountdown) row.countdown = form->倒计时_汇总->text();
    row.thumbnail = form->thumbnails[k - 1]->text();
    row.code = fixedSlideCodes()[k - 1].value_or(QString());
    slides->append(row);
}

// Adds groups 1 to n as rows. The codes are built before the loop reads them and dropped after it.
void FullScreenCarouselWindow::AddFixedPictures(int n) {
    BuildFixedSlides();
    // Only a single picture takes a countdown, so the block is rebuilt from the current inputs
    // just before appendFixedRow copies it.
    if (n == 1) CountdownBlockBuilder();
    if (!fixedSlideCodes()[0].value_or(QString()).isEmpty())
        for (int k = 1; k <= n; ++k) appendFixedRow(k, n == 1);
    MessageBox::show(QStringLiteral("添加成功！"));
    ResetFixedSlides();
}

void FullScreenCarouselWindow::HidePictureGroups() {
    for (int k = 0; k < 6; ++k) {
        form->pictureGroups[k]->hide();
        form->addButtons[k]->hide();
    }
}

void FullScreenCarouselWindow::ShowPictureGroups(int index) {
    HidePictureGroups();
    // Index 2 shows groups 1 to 3 and only the third add button, so a click adds exactly the
    // groups on screen. The bound keeps -1 at one group and index 6 at six.
    const int shown = qBound(0, index, 5) + 1;
    for (int k = 0; k < shown; ++k) form->pictureGroups[k]->show();
    form->addButtons[shown - 1]->show();
    // The seventh entry stands for more than six pictures: it shows all six groups and then moves
    // to the page where rows are added one by one.
    if (index == 6) {
        MessageBox::show(QStringLiteral(
            "系统提示！在【增加/修改图片】模块可以修改图片信息！图片可以重复添加，详情可以见视频教程！"));
        form->选择夹2->setCurrentWidget(form->页_增加修改图片);
    }
}

void FullScreenCarouselWindow::ClearPictureGroups() {
    for (auto* box : form->links) box->clear();
    for (auto* box : form->pictures) box->clear();
    for (auto* box : form->thumbnails) box->clear();
}

void FullScreenCarouselWindow::ToggleCountdownPanel() {
    if (form->选择框1->isChecked()) {
        // setCurrentIndex does not emit activated, so ShowPictureGroups will not run; the lines
        // below bring the groups into the state of index 0 themselves.
        form->组合框3->setCurrentIndex(0);
        HidePictureGroups();
        form->pictureGroups[0]->show();
        form->addButtons[0]->show();
        form->分组框18->show();
    } else {
        form->分组框18->hide();
    }
}

// setChecked does not emit clicked, so ToggleCountdownPanel is not called and the panel has to be
// hidden here.
void FullScreenCarouselWindow::CloseCountdownSettings() {
    form->分组框18->hide();
    form->选择框1->setChecked(false);
}

// The code box is overwritten from 链接1 and 图片1 first, so the list works with code that matches the
// current inputs and picture size.
void FullScreenCarouselWindow::AddModuleRow() {
    form->编辑框_代码1->setText(slideCode(form->链接1, form->图片1));
    slides->addModuleRow();
}

void FullScreenCarouselWindow::UpdateModuleRow() { slides->updateModuleRow(); }

void FullScreenCarouselWindow::DeleteModuleRow() { slides->deleteModuleRow(); }

// Without a selected row the canvas stays as it was. The address comes from the row, not from the
// input boxes.
void FullScreenCarouselWindow::PreviewThumbnail() {
    const QTreeWidgetItem* item = slides->selected();
    if (!item) return;
    form->画板1->setBackgroundPicture(Http::get(item->text(SlideList::Thumbnail)));
    form->画板1->show();
}

// The preview reads the selected row itself, so it does not depend on the boxes being restored
// first.
void FullScreenCarouselWindow::RestoreRowToInputs() {
    form->选择夹2->setCurrentWidget(form->页_增加修改图片);
    PreviewThumbnail();
    slides->restoreRowToBoxes();
    MessageBox::show(QStringLiteral("此行代码已经回复到输入框中！可以随时修改！"));
}

void FullScreenCarouselWindow::SelectScrollMode(int index) {
    // Enabled before anything else, so that leaving fade frees the easing combo again.
    form->组合框2->setEnabled(true);
    if (index < 0 || index >= scrollWords.size()) return;
    form->滚动方式->setText(scrollWords[index]);
    // Fade is paired with no easing. The text is set by hand because changing the combo's index in
    // code does not emit activated, so SelectEasing is not called.
    if (scrollWords[index] == QLatin1String("fade")) {
        form->动画效果->setText(easingWords[0]);
        form->组合框2->setCurrentIndex(0);
        form->组合框2->setEnabled(false);
    }
}

void FullScreenCarouselWindow::SelectEasing(int index) {
    if (index >= 0 && index < easingWords.size()) form->动画效果->setText(easingWords[index]);
}

// Scales the big picture's height to the thumbnail's width: 1000 by 500 with a thumbnail 100 wide
// gives 500 / 1000 * 100 = 50. The width is a double, so the ratio is not cut to a whole number.
void FullScreenCarouselWindow::KeepThumbnailAspect() {
    const double width = boxNumber(form->大图宽);
    if (width == 0) return;  // nothing to scale by: the thumbnail height stays
    form->小图高->setText(numberText(boxNumber(form->大图高) / width * boxNumber(form->小图宽)));
}

void FullScreenCarouselWindow::CopyBigUrlToThumbnail(int k) {
    form->thumbnails[k - 1]->setText(form->pictures[k - 1]->text());
}

// With the box ticked, 倒计时_汇总 keeps what CountdownBlockBuilder last wrote; nothing is rebuilt
// here.
void FullScreenCarouselWindow::ClearCountdownIfOff() {
    if (!form->选择框1->isChecked()) form->倒计时_汇总->setText(QString());
}

void FullScreenCarouselWindow::CopyCarouselCode() { slides->copyCarouselCode(); }

// Kept apart from writeModule so that a window overriding this slot can still write the module and
// end in its own way.
void FullScreenCarouselWindow::GenerateCarouselCode() {
    writeModule();
    MessageBox::show(QStringLiteral("代码生成成功！要获取代码请点击复制！"));
}

// Works in stages, each reading boxes the one before has filled: countdown, arrows and openings,
// rows, then the whole module. Moving the final join up would leave its parts empty.
void FullScreenCarouselWindow::writeModule() {
    CarouselForm& f = *form;
    ClearCountdownIfOff();
    // Each of these is appended to below, so text from an earlier run must go first.
    for (CodeBox* box : {f.编辑框3, f.编辑框4, f.编辑框5, f.箭头左汇总, f.箭头右汇总, f.编辑框9, f.编辑框2})
        box->setText(QString());

    f.箭头左汇总->appendText(joinPieces({f.片段_箭头左, f.左箭头, "\"></div>\r\n</div>"}));
    f.箭头右汇总->appendText(joinPieces({f.片段_箭头右, f.右箭头, "\"></div>"}));
    f.编辑框9->appendText(joinPieces({f.片段_缩略栏头, f.大图宽, f.片段_缩略栏3, f.小图距离左,
                                      "px;top:", f.小图距离顶, f.片段_缩略栏7, f.编辑框48,
                                      "px;height:", f.编辑框50, f.片段_缩略栏11, f.导航透明度, ";\">"}));
    // The opening shared by the slides, with size and countdown; the loop puts it before each
    // row's code and adds the closing tag. It therefore has to follow ClearCountdownIfOff.
    f.编辑框2->appendText(joinPieces({"<li style=\"width:", f.大图宽, "px;height:", f.大图高,
                                      "px;padding:0px;margin:0px;\">", f.倒计时_汇总}));

    // One pass fills both strings, so slides and thumbnails keep the same order and number. An
    // empty list leaves both empty, and the module is still written around them.
    QString slideItems, thumbnailItems;
    for (const SlideRow& row : slides->rowsFromLast()) {
        slideItems += joinPieces({f.编辑框2, row.code, "</li>"});
        thumbnailItems += joinPieces(
            {f.片段_缩略项1, f.编辑框57, f.片段_缩略项3, f.编辑框59, "px;\"><img src=\"", row.thumbnail,
             "\" width=\"", f.小图宽, "px\" height=\"", f.小图高, "px\" border=\"", f.编辑框64,
             f.片段_缩略项13, f.编辑框66,
             // the border as browsers read it, then the transparency
             "px 0;border:solid ", f.小图边框宽度, "px ", f.编辑框75, ";opacity:", f.小图透明, ";\"></li>"});
    }
    // Nothing runs between the rows, so each box takes them in one write.
    f.编辑框3->appendText(slideItems);
    f.编辑框4->appendText(thumbnailItems);

    // The popup pieces are used twice, once per arrow, with the same distance from 编辑框31. The
    // minus sign for the left one is in the literal, so the box holds an unsigned number: 475
    // gives -475 and 475. Slide items come before the strip's opening in 编辑框9, and the thumbnails
    // follow that opening.
    f.编辑框5->appendText(joinPieces({f.片段_模块1,
                                      f.大图高,
                                      f.片段_模块3,
                                      f.大图宽,
                                      "px;height:",
                                      f.大图高,
                                      f.片段_模块7,
                                      f.大图宽,
                                      "px;height:",
                                      f.大图高,
                                      f.片段_模块11,
                                      f.居中,
                                      f.片段_模块13,
                                      f.滚动方式,
                                      "','easing':'",
                                      f.动画效果,
                                      "','interval':",
                                      f.停留时长,
                                      ",'duration':",
                                      f.切换速度,
                                      f.片段_模块21,
                                      f.大图宽,
                                      f.片段_模块23,
                                      f.片段_弹出头,
                                      f.大图宽,
                                      f.片段_弹出对齐,
                                      f.大图宽,
                                      "','offset':[-",
                                      f.编辑框31,
                                      f.片段_弹出尾,
                                      f.箭头左汇总,
                                      f.片段_弹出头,
                                      f.大图宽,
                                      f.片段_弹出对齐,
                                      f.大图宽,
                                      "','offset':[",
                                      f.编辑框31,
                                      f.片段_弹出尾,
                                      f.箭头右汇总,
                                      "</div>",
                                      "<div style=\"height:",
                                      f.大图高,
                                      "px;width:",
                                      f.大图宽,
                                      f.片段_模块45,
                                      f.大图宽,
                                      f.片段_模块47,
                                      f.大图高,
                                      "px;width:",
                                      f.大图宽,
                                      f.片段_模块51,
                                      f.编辑框3,
                                      f.编辑框9,
                                      f.编辑框4,
                                      f.片段_模块尾}));
}
