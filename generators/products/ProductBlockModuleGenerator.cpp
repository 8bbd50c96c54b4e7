#include "ProductBlockModuleGenerator.h"

#include <QHeaderView>
#include <QShowEvent>
#include <QTreeWidgetItem>

#include "common/BoxText.h"
#include "common/CodeOutput.h"
#include "common/Fragments.h"
#include "common/TemplateFill.h"
#include "common/TextRoutines.h"
#include "generators/products/ProductExtraction.h"
#include "platform/net/Http.h"
#include "platform/net/Wait.h"
#include "platform/MessageBox.h"
#include "platform/controls/OverlayGroup.h"
#include "shell/Addresses.h"
#include "shell/WindowIds.h"
#include "shell/WindowRegistry.h"
#include "ui_ProductBlockModuleGenerator.h"

REGISTER_WINDOW(ProductBlockModuleGenerator)

namespace {
const QString question = QStringLiteral("请选择");

// The order is shared with ProductExtraction, whose makeItem writes title, price, picture and link
// into columns 0 to 3. Changing a number here without changing it there would put, say, a link
// where the picture address is read.
enum Column { TitleColumn = 0, PriceColumn = 1, PictureColumn = 2, LinkColumn = 3 };

// Accepts null, so callers can pass the result of topLevelItem() for an index that may no longer
// exist.
bool isChecked(const QTreeWidgetItem* item) { return item && item->checkState(TitleColumn) == Qt::Checked; }

// Overwrites its own input, so a second call scales the already scaled number: 10 times 2 gives
// 20, then 40.
void multiplyInPlace(QWidget* box, double by) { BoxText::set(box, numberText(boxNumber(box) * by)); }
}  // namespace

ProductBlockModuleGenerator::ProductBlockModuleGenerator(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::ProductBlockModuleGenerator>()), m_linkCodes(*ui) {
    ui->setupUi(this);
    makeOverlayGroup(ui->分组框22);
    makeOverlayGroup(ui->分组框25);
    loadFragments(this);
    m_linkCodes.setFavoriteHost(ItemLinkCodeBuilder::favoriteHost());
    BoxText::set(ui->编辑框7, Addresses::of(QStringLiteral("products.blockExamplePicture")));
    BoxText::set(ui->窗口_常用工具_分享收藏购物车商品网址编辑框,
                 Addresses::of(QStringLiteral("products.blockExampleItem")));
    ui->超级链接框1->setAddress(Addresses::of(QStringLiteral("products.blockAdvertShop")));
    ui->超级链接框2->setAddress(Addresses::of(QStringLiteral("products.blockAdvertService")));

    QTreeWidget* list = ui->超级列表框1;
    list->header()->setMinimumSectionSize(0);
    list->header()->setStretchLastSection(false);
    // The title takes the list's whole width, cut short with "…" and whole in its tooltip;
    // the other columns only hold data.
    list->header()->setSectionResizeMode(TitleColumn, QHeaderView::Stretch);
    for (int c = PriceColumn; c <= LinkColumn; ++c) list->setColumnWidth(c, 0);
    // Rows the extractor writes straight into the list get their check box and tooltip too.
    connect(list->model(), &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex& parent, int first, int last) {
                if (!parent.isValid()) setUpRows(first, last);
            });
    showSampleColors();

    connect(ui->按钮10, &QPushButton::clicked, this, &ProductBlockModuleGenerator::LayoutScaleWidth);
    connect(ui->按钮9, &QPushButton::clicked, this, &ProductBlockModuleGenerator::LayoutScaleCount);
    connect(ui->按钮3, &QPushButton::clicked, this, &ProductBlockModuleGenerator::OpenProductExtractor);
    connect(ui->选择框_全部选中, &QCheckBox::clicked, this, &ProductBlockModuleGenerator::CheckAllProducts);
    connect(ui->按钮6, &QPushButton::clicked, this, &ProductBlockModuleGenerator::GenerateAllProductBlocks);
    connect(ui->按钮5, &QPushButton::clicked, this, &ProductBlockModuleGenerator::CopyProductModuleCode);
    connect(ui->按钮14, &QPushButton::clicked, this, &ProductBlockModuleGenerator::StartOver);
    connect(ui->按钮8, &QPushButton::clicked, this, &ProductBlockModuleGenerator::DeleteCheckedProducts);
    ProductExtraction::onItemPressed(ui->超级列表框1, Qt::LeftButton, [this] { PreviewProductPicture(); });
    connect(ui->按钮7, &QPushButton::clicked, this, &ProductBlockModuleGenerator::OpenColorPicker);
    connect(ui->按钮16, &QPushButton::clicked, this, &ProductBlockModuleGenerator::ShowLinkSettings);
    connect(ui->按钮15, &QPushButton::clicked, this, &ProductBlockModuleGenerator::HideLinkSettings);
    connect(ui->按钮1, &QPushButton::clicked, this, &ProductBlockModuleGenerator::FillProductBlock);
    connect(ui->按钮4, &QPushButton::clicked, this, &ProductBlockModuleGenerator::JoinProductBlocks);
    connect(ui->按钮A1, &QPushButton::clicked, this, &ProductBlockModuleGenerator::BuildItemLinkCodes);

    connect(ui->颜色选择器1, &ColorSelector::colorChosen, this,
            [this](quint32 c) { chooseColor(ui->编辑框2, c, ui->画板1, Sample::Background); });
    connect(ui->颜色选择器2, &ColorSelector::colorChosen, this,
            [this](quint32 c) { chooseColor(ui->编辑框5, c, nullptr, Sample::None); });
    connect(ui->颜色选择器3, &ColorSelector::colorChosen, this,
            [this](quint32 c) { chooseColor(ui->编辑框9, c, ui->画板10, Sample::Background); });
    connect(ui->颜色选择器4, &ColorSelector::colorChosen, this,
            [this](quint32 c) { chooseColor(ui->编辑框15, c, ui->画板11, Sample::Background); });
    connect(ui->颜色选择器5, &ColorSelector::colorChosen, this,
            [this](quint32 c) { chooseColor(ui->编辑框12, c, ui->透明标签1, Sample::Text); });
    connect(ui->颜色选择器6, &ColorSelector::colorChosen, this,
            [this](quint32 c) { chooseColor(ui->编辑框19, c, ui->透明标签2, Sample::Text); });
    connect(ui->颜色选择器7, &ColorSelector::colorChosen, this,
            [this](quint32 c) { chooseColor(ui->编辑框21, c, ui->画板12, Sample::Background); });
    connect(ui->颜色选择器8, &ColorSelector::colorChosen, this,
            [this](quint32 c) { chooseColor(ui->编辑框25, c, ui->透明标签3, Sample::Text); });

    // The settings group shows how large a picture in the share or cart text may be.
    connect(ui->编辑框96, &QLineEdit::textChanged, ui->编辑框103, &QLineEdit::setText);
    connect(ui->编辑框94, &QLineEdit::textChanged, ui->编辑框104, &QLineEdit::setText);
    connect(ui->编辑框95, &QLineEdit::textChanged, ui->编辑框105, &QLineEdit::setText);
    connect(ui->编辑框94, &QLineEdit::textChanged, ui->编辑框106, &QLineEdit::setText);

    connect(ui->按钮2, &QPushButton::clicked, this, &ProductBlockModuleGenerator::OlderScaleWidth);
    connect(ui->按钮_确定模块宽度, &QPushButton::clicked, this,
            &ProductBlockModuleGenerator::OlderScaleCount);
}

// Defined here because the header only forward-declares the Ui class, and unique_ptr needs the
// complete type to delete it.
ProductBlockModuleGenerator::~ProductBlockModuleGenerator() = default;

// The row goes in at the end, so its index is the new count less one. It already carries a check
// box when rowsInserted is sent, so makeRowsCheckable passes over it.
int ProductBlockModuleGenerator::appendProduct(const ProductRow& row) {
    ProductExtraction::appendReportRow(ui->超级列表框1, row, true);
    return ui->超级列表框1->topLevelItemCount() - 1;
}

void ProductBlockModuleGenerator::setUpRows(int first, int last) {
    for (int i = first; i <= last; ++i) {
        QTreeWidgetItem* item = ui->超级列表框1->topLevelItem(i);
        if (!item) continue;
        item->setToolTip(TitleColumn, item->text(TitleColumn));
        if (item->data(TitleColumn, Qt::CheckStateRole).isValid()) continue;
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(TitleColumn, Qt::Unchecked);
    }
}

void ProductBlockModuleGenerator::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (event->spontaneous())
        return;  // restored from the task bar: leave the extractor where the user put it
    // The extractor is opened along with this window and placed against its right edge. With a
    // frame at x 100, y 50 and 800 wide, it goes to 900, 50. Nothing is moved when openWindow
    // gives no window.
    if (QWidget* extractor = openWindow(WindowId::BlockProductExtractor)) {
        const QRect frame = frameGeometry();
        const QPoint dock(frame.x() + frame.width(), frame.y());
        extractor->move(dock);  // a window's position is its frame's
    }
}

// The scaling chain in its order: base box (× the factor, step 1) → scaled box (÷ the count
// per row, step 2) → per-row box, which is what the block takes its numbers from.
QList<ProductBlockModuleGenerator::ScaleRow> ProductBlockModuleGenerator::scaleRows() const {
    // Each entry must keep its three boxes in this order, since both scaling steps go by the
    // member and not by the box name. The scaled boxes of the last three entries, 编辑框10, 编辑框18 and
    // 编辑框26, are also changed in place by OlderScaleWidth, so whichever step ran last decides
    // their value.
    return {
        {ui->编辑框53, ui->编辑框67, ui->编辑框86},  {ui->编辑框54, ui->编辑框68, ui->编辑框87},
        {ui->编辑框55, ui->编辑框69, ui->编辑框88},  {ui->编辑框57, ui->编辑框71, ui->编辑框90},
        {ui->编辑框58, ui->编辑框72, ui->编辑框91},  {ui->编辑框59, ui->编辑框73, ui->编辑框92},
        {ui->编辑框60, ui->编辑框74, ui->编辑框93},  {ui->编辑框61, ui->编辑框75, ui->编辑框94},
        {ui->编辑框62, ui->编辑框76, ui->编辑框95},  {ui->编辑框63, ui->编辑框77, ui->编辑框96},
        {ui->编辑框64, ui->编辑框78, ui->编辑框97},  {ui->编辑框65, ui->编辑框79, ui->编辑框98},
        {ui->编辑框83, ui->编辑框10, ui->编辑框99},  {ui->编辑框84, ui->编辑框18, ui->编辑框100},
        {ui->编辑框85, ui->编辑框26, ui->编辑框101},
    };
}

// Step 1: the base sizes are meant for a width of 950, so a width of 1900 gives the factor 2 and
// turns a base of 100 into 200. It starts from the base boxes each time, so pressing it again does
// not scale twice. The per-row boxes keep their old values until LayoutScaleCount runs.
void ProductBlockModuleGenerator::LayoutScaleWidth() {
    BoxText::set(ui->编辑框81, numberText(boxNumber(ui->编辑框1) / 950));
    for (const ScaleRow& row : scaleRows())
        BoxText::set(row.scaled, numberText(boxNumber(row.base) * boxNumber(ui->编辑框81)));
    MessageBox::show(QStringLiteral("宽度确定成功！为") + BoxText::get(ui->编辑框1) +
                     QStringLiteral("PX宽度模块"));
}

// Step 2: divides every scaled size by the count in 编辑框42, font sizes included. A scaled 200 with
// 4 per row becomes 50. It reads the scaled boxes as they stand, so after a change of width
// LayoutScaleWidth has to run first.
void ProductBlockModuleGenerator::LayoutScaleCount() {
    for (const ScaleRow& row : scaleRows())
        BoxText::set(row.perRow, numberText(boxNumber(row.scaled) / boxNumber(ui->编辑框42)));
    MessageBox::show(QStringLiteral("数目确定成功！为一行") + BoxText::get(ui->编辑框42) +
                     QStringLiteral("个模块"));
}

void ProductBlockModuleGenerator::OpenProductExtractor() { openWindow(WindowId::BlockProductExtractor); }

void ProductBlockModuleGenerator::CheckAllProducts(bool checked) {
    ProductExtraction::setAllRowsChecked(ui->超级列表框1, checked);
}

PreparedTemplate ProductBlockModuleGenerator::wrapperTemplate() const {
    // The words hold no Latin letters, so ignoring case only matters for inserted text.
    return {BoxText::get(ui->编辑框48),
            {
                {QStringLiteral("模块总宽"), ui->编辑框1},
                {QStringLiteral("总模块背景颜色"), ui->编辑框2},
                {QStringLiteral("特定宽度值"), ui->编辑框88},
            },
            Qt::CaseInsensitive};
}

PreparedTemplate ProductBlockModuleGenerator::blockTemplate() const {
    const bool links = ui->选择框2->isChecked();
    return {
        BoxText::get(ui->单选框1->isChecked() ? ui->编辑框52 : ui->编辑框43),
        {
            {QStringLiteral("特殊的分享代码"), links ? Piece(ui->分享网址_编辑框代码汇总) : Piece(QString())},
            {QStringLiteral("特殊的加入购物车代码"),
             links ? Piece(ui->加入购物车_编辑框代码汇总) : Piece(QString())},
            {QStringLiteral("不满框颜色"), ui->编辑框5},
            {QStringLiteral("模块距离顶部位置"), ui->编辑框47},
            {QStringLiteral("标题背景色"), ui->编辑框9},
            {QStringLiteral("价格背景颜色"), ui->编辑框15},
            {QStringLiteral("标题颜色"), ui->编辑框12},
            {QStringLiteral("价格颜色"), ui->编辑框19},
            {QStringLiteral("立即抢购背景色"), ui->编辑框21},
            {QStringLiteral("立即抢购颜色"), ui->编辑框25},
            {QStringLiteral("立即抢购字样"), ui->编辑框66},
            {QStringLiteral("商品模块宽度"), ui->编辑框86},
            {QStringLiteral("商品模块距离左侧"), ui->编辑框87},
            {QStringLiteral("图片尺寸的宽度"), ui->编辑框90},
            {QStringLiteral("特定边框的宽度"), ui->编辑框91},
            {QStringLiteral("小边框的宽度"), ui->编辑框92},
            {QStringLiteral("标题的高度"), ui->编辑框93},
            {QStringLiteral("价格参数的高度"), ui->编辑框94},
            {QStringLiteral("价格参数的宽度"), ui->编辑框95},
            {QStringLiteral("立即抢购的宽度"), ui->编辑框96},
            {QStringLiteral("抢购立即的宽度"), ui->编辑框97},
            {QStringLiteral("立即抢购的高度"), ui->编辑框98},
            {QStringLiteral("标题字体大小"), ui->编辑框99},
            {QStringLiteral("价格字体大小"), ui->编辑框100},
            {QStringLiteral("立即抢购字体大小"), ui->编辑框101},
            {QStringLiteral("标题内容"), ui->编辑框13},
            {QStringLiteral("商品图片"), ui->编辑框7},
            {QStringLiteral("商品链接"), ui->编辑框6},
            {QStringLiteral("价格内容"), ui->编辑框20},
        },
        Qt::CaseInsensitive};
}

void ProductBlockModuleGenerator::FillProductBlock() { fillBlock(wrapperTemplate(), blockTemplate()); }

void ProductBlockModuleGenerator::fillBlock(const PreparedTemplate& wrapper, const PreparedTemplate& block) {
    BoxText::set(ui->编辑框49, wrapper.fill());
    BoxText::set(ui->编辑框44, block.fill());
    const QString filled = BoxText::get(ui->编辑框44);
    if (filled.isEmpty()) return;
    auto* row = new QTreeWidgetItem(QStringList{BoxText::get(ui->编辑框13), filled});
    ui->超级列表框2->addTopLevelItem(row);
    ui->超级列表框2->setCurrentItem(row);
    // A block without a picture is kept, but the seller is told which product it is.
    if (BoxText::get(ui->编辑框7).isEmpty())
        MessageBox::show(QStringLiteral("商品“") + BoxText::get(ui->编辑框13) +
                         QStringLiteral("”没有图片地址，生成的模块里这个商品将没有图片！"));
}

void ProductBlockModuleGenerator::GenerateAllProductBlocks() {
    ui->分组框25->show();
    ui->分组框25->raise();
    if (MessageBox::show(QStringLiteral("按 是 则确认加入！，按 否 则取消加入"), question,
                         MessageBox::Buttons::YesNo) == MessageBox::Yes) {
        // The seller cannot reach the window while the rows run (the wait takes no input, messages
        // are modal), so its templates are prepared once.
        const PreparedTemplate wrapper = wrapperTemplate();
        const PreparedTemplate block = blockTemplate();
        // Each favourite read runs the event loop, which would draw the boxes the row just
        // wrote, once a row: they are drawn once the rows are done. The rest of the window
        // draws as usual, so it can be moved and resized meanwhile.
        const QList<QWidget*> rowBoxes{ui->编辑框13, ui->编辑框20, ui->编辑框7, ui->编辑框6};
        for (QWidget* box : rowBoxes) box->setUpdatesEnabled(false);
        QTreeWidget* list = ui->超级列表框1;
        const int count = list->topLevelItemCount();
        int checked = 0;
        for (int i = 0; i < count; ++i) checked += isChecked(list->topLevelItem(i)) ? 1 : 0;
        // The favourite reads are one run: 取消 or closing the window stops the rows.
        Wait::Run run(this, checked);
        int n = 0;
        for (int i = 0; i < count && !run.ended(); ++i) {
            const QTreeWidgetItem* item = list->topLevelItem(i);
            if (!isChecked(item)) continue;
            run.step(++n);
            BoxText::set(ui->编辑框13, item->text(TitleColumn));
            BoxText::set(ui->编辑框20, item->text(PriceColumn));
            BoxText::set(ui->编辑框7, item->text(PictureColumn));
            BoxText::set(ui->编辑框6, item->text(LinkColumn));
            BoxText::set(ui->窗口_常用工具_分享收藏购物车商品网址编辑框, BoxText::get(ui->编辑框6));
            BuildItemLinkCodes();
            if (run.ended()) break;
            fillBlock(wrapper, block);
        }
        for (QWidget* box : rowBoxes) box->setUpdatesEnabled(true);
        if (!run.ended()) JoinProductBlocks();
    }
    ui->分组框25->hide();
}

// Runs from the last row to the first, so blocks filled as A, B, C are joined as CBA. The text
// goes behind what 编辑框50 already holds; StartOver is what empties that box.
void ProductBlockModuleGenerator::JoinProductBlocks() {
    QTreeWidget* blocks = ui->超级列表框2;
    QString joined;
    for (int i = blocks->topLevelItemCount() - 1; i >= 0; --i) joined += blocks->topLevelItem(i)->text(1);
    // Nothing runs between the rows, so the box takes them in one write.
    BoxText::append(ui->编辑框50, joined);
    MessageBox::show(QStringLiteral("生成成功！点击复制即可！"));
}

void ProductBlockModuleGenerator::CopyProductModuleCode() {
    // The wrapper in 编辑框49 and the joined blocks come from earlier steps; the closing tag added
    // here ends the wrapper. The result is built afresh on each press, so the replacement below
    // never works on its own output.
    BoxText::set(ui->编辑框51, joinPieces({ui->编辑框49, ui->编辑框50, "</div>"}));
    const QString from = BoxText::get(ui->编辑框107);
    // An empty search text must be skipped: QString::replace would match it at every position and
    // insert the replacement between all characters.
    if (!from.isEmpty())
        BoxText::set(
            ui->编辑框51,
            BoxText::get(ui->编辑框51).replace(from, BoxText::get(ui->编辑框108), Qt::CaseSensitive));
    copyCodeAndTell(BoxText::get(ui->编辑框51), QStringLiteral("已经复制到黏贴板！直接黏贴到网店即可！"));
}

// Empties the filled blocks and their joined text together, since a leftover in either would turn
// up in the next module. The product list, its ticks and the settings stay, so the same products
// can be generated again with other sizes or colours.
void ProductBlockModuleGenerator::StartOver() {
    ui->超级列表框2->clear();
    BoxText::set(ui->编辑框50, QString());
    MessageBox::show(QStringLiteral("系统提示，操作成功！可以开始了！"));
}

void ProductBlockModuleGenerator::DeleteCheckedProducts() {
    if (MessageBox::show(QStringLiteral("按 是 则确认删除！，按 否 则取消删除"), question,
                         MessageBox::Buttons::YesNo) != MessageBox::Yes)
        return;
    QTreeWidget* list = ui->超级列表框1;
    // Goes backwards because taking a row out moves the later ones up. Going forwards with rows 1
    // and 2 ticked, removing row 1 would make row 2 the new row 1, and it would be skipped.
    // takeTopLevelItem() hands the item to the caller, hence the delete.
    for (int i = list->topLevelItemCount() - 1; i >= 0; --i)
        if (isChecked(list->topLevelItem(i))) delete list->takeTopLevelItem(i);
    MessageBox::show(QStringLiteral("删除成功！"));
}

// Relies on the view having made the pressed row current before the callback runs, which
// onItemPressed provides.
void ProductBlockModuleGenerator::PreviewProductPicture() {
    const QTreeWidgetItem* item = ui->超级列表框1->currentItem();
    if (!item) return;
    ui->图片框2->setPictureData(Http::get(item->text(PictureColumn)));
}

void ProductBlockModuleGenerator::OpenColorPicker() {
    openWindow(WindowId::ColorPickerForBlocks, {nullptr, true});
}

void ProductBlockModuleGenerator::ShowLinkSettings() {
    ui->分组框22->show();
    ui->分组框22->raise();
}

void ProductBlockModuleGenerator::HideLinkSettings() { ui->分组框22->hide(); }

void ProductBlockModuleGenerator::BuildItemLinkCodes() { m_linkCodes.BuildItemLinkCodes(); }

// The box is what the block is later filled from; the sample only shows the choice. A null sample
// is allowed, because qobject_cast passes null through and the second branch tests for it.
void ProductBlockModuleGenerator::chooseColor(QWidget* box, quint32 color, QWidget* sample, Sample kind) {
    BoxText::set(box, ColorToWebHex(color));
    const QColor c(ColorToWebHex(color));
    if (auto* canvas = qobject_cast<Canvas*>(sample); canvas && kind == Sample::Background)
        canvas->setBackgroundColor(c);
    else if (sample && kind == Sample::Text)
        sample->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(c.name()));
}

// The sample product starts in the colours of the boxes; the selectors show them from now on.
void ProductBlockModuleGenerator::showSampleColors() {
    ui->画板1->setBackgroundColor(QColor(BoxText::get(ui->编辑框2)));
    ui->画板10->setBackgroundColor(QColor(BoxText::get(ui->编辑框9)));
    ui->画板11->setBackgroundColor(QColor(BoxText::get(ui->编辑框15)));
    ui->画板12->setBackgroundColor(QColor(BoxText::get(ui->编辑框21)));
    const auto text = [](QWidget* label, const QString& colour) {
        label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(colour));
    };
    text(ui->透明标签1, BoxText::get(ui->编辑框12));
    text(ui->透明标签2, BoxText::get(ui->编辑框19));
    text(ui->透明标签3, BoxText::get(ui->编辑框25));
    const std::pair<ColorSelector*, QLineEdit*> selectors[] = {
        {ui->颜色选择器1, ui->编辑框2},  {ui->颜色选择器2, ui->编辑框5},  {ui->颜色选择器3, ui->编辑框9},
        {ui->颜色选择器4, ui->编辑框15}, {ui->颜色选择器5, ui->编辑框12}, {ui->颜色选择器6, ui->编辑框19},
        {ui->颜色选择器7, ui->编辑框21}, {ui->颜色选择器8, ui->编辑框25},
    };
    for (const auto& [selector, box] : selectors) selector->showColorOf(box);
}

// The older scaling pair of 分组框10: of what it writes, only 编辑框10, 编辑框18 and 编辑框26
// reach a block, through step 2 of the chain.
void ProductBlockModuleGenerator::OlderScaleWidth() {
    // The factor is the wanted width divided by the width in 编辑框3, and 编辑框3 is itself scaled
    // below. With 950 wanted and 475 there, the factor is 2 and 编辑框3 becomes 950, so a second
    // press gives the factor 1 and changes nothing more.
    BoxText::set(ui->编辑框27, numberText(boxNumber(ui->编辑框1) / boxNumber(ui->编辑框3)));
    const double r = boxNumber(ui->编辑框27);
    for (QWidget* box :
         {ui->编辑框3, ui->编辑框4, ui->编辑框8, ui->编辑框10, ui->编辑框11, ui->编辑框14, ui->编辑框16,
          ui->编辑框17, ui->编辑框18, ui->编辑框22, ui->编辑框23, ui->编辑框24, ui->编辑框26})
        multiplyInPlace(box, r);
    MessageBox::show(QStringLiteral("宽度确定成功！"));
}

// Works from the boxes OlderScaleWidth scaled, so it belongs after it. With a width of 950, a
// count of 4 and 40 in 编辑框4: q is 0.25, 编辑框29 gets 10, 编辑框45 gets 950 - 10 × 4 × 2 = 870, 编辑框28
// gets 217.5, and 编辑框46 gets (950 - 870) / 16 = 5.
void ProductBlockModuleGenerator::OlderScaleCount() {
    const double n = boxNumber(ui->编辑框42);
    BoxText::set(ui->编辑框41, numberText(1 / n));
    const double q = boxNumber(ui->编辑框41);
    BoxText::set(ui->编辑框29, numberText(boxNumber(ui->编辑框4) * q));
    BoxText::set(ui->编辑框45, numberText(boxNumber(ui->编辑框1) - boxNumber(ui->编辑框29) * n * 2));
    BoxText::set(ui->编辑框28, numberText(boxNumber(ui->编辑框45) * q));
    QWidget* const targets[] = {ui->编辑框30, ui->编辑框31, ui->编辑框32, ui->编辑框33,
                                ui->编辑框34, ui->编辑框35, ui->编辑框36, ui->编辑框37,
                                ui->编辑框38, ui->编辑框39, ui->编辑框40};
    QWidget* const sources[] = {ui->编辑框8,  ui->编辑框10, ui->编辑框11, ui->编辑框14,
                                ui->编辑框16, ui->编辑框17, ui->编辑框18, ui->编辑框22,
                                ui->编辑框23, ui->编辑框24, ui->编辑框26};
    // Targets and sources are paired by position, 编辑框30 from 编辑框8 up to 编辑框40 from 编辑框26. Both
    // arrays and the limit of 11 have to change together.
    for (int i = 0; i < 11; ++i) BoxText::set(targets[i], numberText(q * boxNumber(sources[i])));
    BoxText::set(ui->编辑框46, numberText((boxNumber(ui->编辑框1) - boxNumber(ui->编辑框28) * n) / (n * n)));
    MessageBox::show(QStringLiteral("数目确定成功！"));
}
