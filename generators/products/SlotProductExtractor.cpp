#include "generators/products/SlotProductExtractor.h"

#include <QTreeWidget>

#include "platform/net/Http.h"
#include "shell/Globals.h"
#include "shell/WindowIds.h"
#include "shell/WindowRegistry.h"
#include "ui_SlotProductExtractor.h"

using namespace ProductExtraction;

REGISTER_WINDOW(SlotProductExtractor)

namespace {
// The eight product slots of the left/right carousel, in fill order; empty while it is closed.
QList<ProductSlot> carouselSlots() {
    QList<ProductSlot> slotList;
    QWidget* carousel =
        WindowRegistry::instance().find(QString::fromLatin1(WindowId::LeftRightCarouselGenerator));
    if (!carousel) return slotList;
    for (const char* side : {"左边", "右边"})
        for (int n = 1; n <= 4; ++n) {
            // Builds the object name from its parts: side 左边, number 1 and field 图片标题 give
            // 左边第1个图片标题_商品左右展示轮播.
            const QString stem = QString::fromUtf8(side) + QStringLiteral("第%1个").arg(n);
            const auto box = [&](const char* field) {
                return carousel->findChild<QWidget*>(stem + QString::fromUtf8(field) +
                                                     QStringLiteral("_商品左右展示轮播"));
            };
            ProductSlot s{box("图片标题"), box("商品价格"), box("图片地址"), box("商品链接")};
            // The picture box alone decides whether a slot is listed; the other three pointers may
            // be null.
            if (s.pictureUrl) slotList << s;
        }
    return slotList;
}
}  // namespace

SlotProductExtractor::SlotProductExtractor(QWidget* parent)
    : GrabbingProductExtractor(parent), ui(std::make_unique<Ui::SlotProductExtractor>()) {
    ui->setupUi(this);
    setUpExtractor(controlsOf(ui.get()));

    onItemPressed(ui->超级列表框2, Qt::LeftButton, [this] { PreviewProductPicture(); });
    onItemPressed(ui->超级列表框2, Qt::RightButton, [this] { SendProductToSlot(); });
    onItemPressed(ui->超级列表框1, Qt::RightButton, [this] { SendIconProductToSlot(); });
    connect(ui->按钮14, &QPushButton::clicked, this, &SlotProductExtractor::AppendCheckedProductsToSlots);
}

SlotProductExtractor::~SlotProductExtractor() = default;

std::optional<QList<QPixmap>>* SlotProductExtractor::thumbnailSlot() const {
    // The thumbnails are kept in the program's globals, not in this window; null means there is no
    // store.
    return globals() ? &globals()->slotExtractorThumbnails : nullptr;
}

void SlotProductExtractor::raiseAfterGrab() {
    raise();
    activateWindow();
}

void SlotProductExtractor::afterIconPreview() {
    raise();
    activateWindow();
}

void SlotProductExtractor::PreviewProductPicture() {
    ui->图片框2->setPictureData(Http::get(reportRow(ui->超级列表框2->currentItem()).pictureUrl));
}

void SlotProductExtractor::SendProductToSlot() {
    if (QTreeWidgetItem* item = ui->超级列表框2->currentItem())
        fillFirstEmptySlot(carouselSlots(), reportRow(item));
}

void SlotProductExtractor::SendIconProductToSlot() {
    raise();
    activateWindow();
    // The icon's row number is used as the row number in the other list; an index out of range,
    // such as -1, gives null and ends here.
    QTreeWidgetItem* source = ui->超级列表框2->topLevelItem(selectedIconRow());
    if (!source) return;
    // SendProductToSlot takes no argument and reads the current item, so the row must be made
    // current first.
    ui->超级列表框2->setCurrentItem(source);
    SendProductToSlot();
}

// The list's "←加入" lies outside the visible page; reached anyway, it does what the block
// extractor's does: every ticked row, top to bottom, into the next empty slot.
void SlotProductExtractor::AppendCheckedProductsToSlots() {
    // Comes before the question, so the user is not asked when there is no slot to fill.
    if (carouselSlots().isEmpty()) return;
    if (!confirmAdding(this)) return;
    // The slots are read again for each row; the first false answer ends the run, and later ticked
    // rows are not tried.
    for (const ProductRow& row : checkedReportRows(ui->超级列表框2))
        if (!fillFirstEmptySlot(carouselSlots(), row)) break;
    tellAdded(this);
}
