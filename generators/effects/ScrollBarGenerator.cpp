#include "ScrollBarGenerator.h"

#include <QHeaderView>
#include <QTreeWidget>

#include "common/ColorBox.h"
#include "common/BoxText.h"
#include "common/FragmentAssembly.h"
#include "platform/Clipboard.h"
#include "platform/MessageBox.h"
#include "shell/Addresses.h"
#include "shell/WindowRegistry.h"
#include "shell/hubs/PreviewArt.h"
#include "ui_ScrollBarGenerator.h"

REGISTER_WINDOW(ScrollBarGenerator)

namespace {
// The picture list's columns.
enum Column { Title, Address, Link, UnsizedStyle, Height, Width, Tail };
const QString noAddress = QStringLiteral("亲！您没有输入图片地址奥o(∩_∩)o ");
}  // namespace

ScrollBarGenerator::ScrollBarGenerator(QWidget* parent)
    : EffectWindow(parent), ui(std::make_unique<Ui::ScrollBarGenerator>()) {
    ui->setupUi(this);
    HubArt::showPreview(ui->图片框1, HubArt::Preview::ScrollingMarquee);
    loadWindowFragments();
    BoxText::set(ui->图片链接, Addresses::of(QStringLiteral("effects.marqueeSampleShop")));
    const int widths[] = {60, 100, 100, 20, 50, 50, 20};
    ui->超级列表框1->header()->setMinimumSectionSize(0);
    ui->超级列表框1->header()->setStretchLastSection(false);
    for (int c = 0; c < 7; ++c) ui->超级列表框1->setColumnWidth(c, widths[c]);

    connect(ui->添加, &QPushButton::clicked, this, &ScrollBarGenerator::AddMarqueePicture);
    connect(ui->修改图片, &QPushButton::clicked, this, &ScrollBarGenerator::ModifyMarqueePicture);
    connect(ui->修改图片1, &QPushButton::clicked, this, &ScrollBarGenerator::DeleteMarqueePicture);
    connect(ui->超级列表框1, &QTreeWidget::itemDoubleClicked, this,
            &ScrollBarGenerator::RestoreMarqueePicture);
    connect(ui->添加1, &QPushButton::clicked, this, &ScrollBarGenerator::ClearMarqueePictureInputs);
    connect(ui->按钮2, &QPushButton::clicked, this, &ScrollBarGenerator::ClearMarqueeAll);
    tieColorToBox(ui->颜色选择器1, ui->文字颜色);
    connect(ui->按钮1, &QPushButton::clicked, this, &ScrollBarGenerator::GenerateMarqueeCode);
}

ScrollBarGenerator::~ScrollBarGenerator() = default;

// Tells the user as well as testing, so callers simply return when it gives true.
bool ScrollBarGenerator::pictureAddressMissing() const {
    if (!BoxText::get(ui->图片地址).isEmpty()) return false;
    MessageBox::show(noAddress);
    return true;
}

// Columns 1 to 6 from the picture inputs; the inputs are emptied for the next picture.
void ScrollBarGenerator::writePictureRow(QTreeWidgetItem* row) {
    // Both the unsized style and the height and width are stored, so the size choice can still be
    // changed when the code is generated.
    row->setText(Address, BoxText::get(ui->图片地址));
    row->setText(Link, BoxText::get(ui->图片链接));
    row->setText(UnsizedStyle, BoxText::get(ui->片段_不限尺寸样式));
    row->setText(Height, BoxText::get(ui->编辑框20_高));
    row->setText(Width, BoxText::get(ui->编辑框21_宽));
    row->setText(Tail, BoxText::get(ui->片段_图片尾));
    ClearMarqueePictureInputs();
}

void ScrollBarGenerator::AddMarqueePicture() {
    // Tested before the row is created, so a refused picture leaves no empty row in the list.
    if (pictureAddressMissing()) return;
    // Giving the list as parent appends the row and hands it over to the list, which then owns it.
    // Only the title is set here; writePictureRow fills the other columns.
    auto* row = new QTreeWidgetItem(ui->超级列表框1, {BoxText::get(ui->图片标题)});
    ui->超级列表框1->setCurrentItem(row);
    writePictureRow(row);
}

void ScrollBarGenerator::ModifyMarqueePicture() {
    QTreeWidgetItem* row = ui->超级列表框1->currentItem();
    // Qt can keep a current item that is no longer selected, so both are tested before a row is
    // changed.
    if (!row || !row->isSelected()) {
        MessageBox::show(QStringLiteral("您还没有选择要修改的数据呢！"), QStringLiteral("友情提示"),
                         MessageBox::Buttons::Ok, MessageBox::Icon::Information, this);
        return;
    }
    if (MessageBox::show(QStringLiteral("您真的要修改选中的数据吗？"), QStringLiteral("删除提示"),
                         MessageBox::Buttons::OkCancel, MessageBox::Icon::Warning, this) != MessageBox::Ok) {
        ui->超级列表框1->setFocus();
        return;
    }
    if (pictureAddressMissing()) return;
    writePictureRow(row);
}

void ScrollBarGenerator::DeleteMarqueePicture() {
    QTreeWidgetItem* row = ui->超级列表框1->currentItem();
    // Deleting a tree item also takes it out of its list. With no selected row nothing happens.
    if (row && row->isSelected()) delete row;
}

// Copies a row back to the inputs for editing. The unsized style and the tail are not copied back,
// as writePictureRow reads them from fragment boxes.
void ScrollBarGenerator::RestoreMarqueePicture() {
    const QTreeWidgetItem* row = ui->超级列表框1->currentItem();
    if (!row) return;
    BoxText::set(ui->图片标题, row->text(Title));
    BoxText::set(ui->图片地址, row->text(Address));
    BoxText::set(ui->图片链接, row->text(Link));
    BoxText::set(ui->编辑框20_高, row->text(Height));
    BoxText::set(ui->编辑框21_宽, row->text(Width));
}

// Height and width are kept, so the next picture starts with the same size.
void ScrollBarGenerator::ClearMarqueePictureInputs() {
    for (QWidget* box : QList<QWidget*>{ui->图片标题, ui->图片地址, ui->图片链接})
        BoxText::set(box, QString());
}

void ScrollBarGenerator::ClearMarqueeAll() {
    // The list, the sizes, the speed and the colour stay as they are.
    const QList<QWidget*> boxes{ui->增加图片框, ui->移动方式, ui->编辑框12, ui->编辑框6,
                                ui->编辑框22,   ui->编辑框23, ui->编辑框5,  ui->滚动内容A,
                                ui->图片标题,   ui->图片地址, ui->图片链接};
    for (QWidget* box : boxes) BoxText::set(box, QString());
}

// Returns the box holding the opening markup for the checked direction, and falls back to right to
// left when no button is checked.
QWidget* ScrollBarGenerator::directionTag() const {
    const std::pair<QRadioButton*, QWidget*> directions[] = {{ui->单选框_从右到左, ui->从右到左},
                                                             {ui->单选框_从左到右, ui->从左到右},
                                                             {ui->单选框_左右来回, ui->左右来回},
                                                             {ui->单选框_从下到上, ui->从下到上},
                                                             {ui->单选框_从上到下, ui->从上到下}};
    for (const auto& [radio, tag] : directions)
        if (radio->isChecked()) return tag;
    return ui->从右到左;
}

// An anchor that stays open: each picture's anchor ends where the next one begins.
QList<Piece> ScrollBarGenerator::picturePieces(const QTreeWidgetItem* row) const {
    QList<Piece> p;
    p << ui->片段_链接头 << row->text(Link) << ui->片段_链接尾 << ui->片段_图片头 << row->text(Address)
      << ui->片段_样式头;
    // One choice for the whole list, read at generation time. With it checked a row gives its
    // width, height and tail; otherwise it gives the stored style and tail, and its sizes go
    // unused.
    if (ui->单选框1->isChecked())
        p << ui->片段_宽度头 << row->text(Width) << ui->片段_高度头 << row->text(Height) << row->text(Tail);
    else
        p << row->text(UnsizedStyle) << row->text(Tail);
    return p;
}

// What follows the opening tag: speed, size, colour, the text, then `between`.
QList<Piece> ScrollBarGenerator::textMarquee(const QList<Piece>& between) const {
    QList<Piece> p;
    p << ui->滚动速度 << ui->片段_字号头 << ui->文字大小 << ui->片段_颜色头 << ui->文字颜色 << ui->片段_内容头
      << ui->滚动内容A << between << ui->片段_滚动尾;
    return p;
}

// Encloses the direction's opening tag and the given marquee body in a table of the chosen width
// and height.
QList<Piece> ScrollBarGenerator::table(QWidget* marquee) const {
    QList<Piece> p;
    p << ui->片段_表格头 << ui->滚动速度宽 << ui->片段_高度头 << ui->滚动速度高 << ui->片段_表格体
      << ui->移动方式 << marquee << ui->片段_表格尾;
    return p;
}

void ScrollBarGenerator::GenerateMarqueeCode() {
    Clipboard::setText(QString());
    // The picture box has to be empty because the loop below appends to it; otherwise the pictures
    // of an earlier run would appear again.
    for (QWidget* box :
         QList<QWidget*>{ui->编辑框5, ui->编辑框22, ui->编辑框23, ui->增加图片框, ui->编辑框6, ui->编辑框12})
        BoxText::set(box, QString());
    // Set before any table is joined, since table() and the unlimited-width module both read this
    // box.
    BoxText::set(ui->移动方式, BoxText::get(directionTag()));
    for (int i = 0; i < ui->超级列表框1->topLevelItemCount(); ++i)
        BoxText::append(ui->增加图片框, joinPieces(picturePieces(ui->超级列表框1->topLevelItem(i))));
    // Boxes 6 and 12 hold the marquee bodies without and with pictures, and boxes 22 and 23 the
    // same two inside a table. The bodies come first because the tables read them.
    BoxText::set(ui->编辑框6, joinPieces(textMarquee({})));
    BoxText::set(ui->编辑框12, joinPieces(textMarquee({ui->增加图片框})));
    BoxText::set(ui->编辑框22, joinPieces(table(ui->编辑框6)));
    BoxText::set(ui->编辑框23, joinPieces(table(ui->编辑框12)));

    QList<Piece> module;
    // Unlimited width uses the opening tag and text body directly, with no table. The picture
    // version is added after either form when 单选框_是 is checked, and always in its table, so the
    // text then appears twice.
    if (ui->单选框_宽度不限->isChecked())
        module << ui->移动方式 << ui->编辑框6;
    else
        module << ui->编辑框22;
    if (ui->单选框_是->isChecked()) module << ui->编辑框23;
    assembleFragments(ui->编辑框5, module, pasteMessage());
}
