/*
 * Moves grabbed products from this window's two lists into the product list of the block generator
 * window. A right press in either list sends one product and opens the generator if needed, while
 * the button sends the checked rows after a question. The report list is the source of the data in
 * all three cases; the icon list only supplies a row number. Because the generator is a separate
 * window, its list is looked up again for each action and may be absent.
 */
#include "generators/products/BlockProductExtractor.h"

#include <QTreeWidget>

#include "shell/Globals.h"
#include "shell/WindowIds.h"
#include "shell/WindowRegistry.h"
#include "ui_BlockProductExtractor.h"

using namespace ProductExtraction;

REGISTER_WINDOW(BlockProductExtractor)

BlockProductExtractor::BlockProductExtractor(QWidget* parent)
    : GrabbingProductExtractor(parent), ui(std::make_unique<Ui::BlockProductExtractor>()) {
    ui->setupUi(this);
    // Needs the widgets that setupUi() has just created.
    setUpExtractor(controlsOf(ui.get()));

    onItemPressed(ui->超级列表框2, Qt::RightButton, [this] { AppendProductToBlockList(); });
    onItemPressed(ui->超级列表框1, Qt::RightButton, [this] { AppendIconProductToBlockList(); });
    connect(ui->按钮14, &QPushButton::clicked, this,
            &BlockProductExtractor::AppendCheckedProductsToBlockList);
}

BlockProductExtractor::~BlockProductExtractor() = default;

// Null means there is no place to keep thumbnails, which is the case while the globals do not
// exist.
std::optional<QList<QPixmap>>* BlockProductExtractor::thumbnailSlot() const {
    return globals() ? &globals()->blockExtractorThumbnails : nullptr;
}

// Only raises a generator that is already registered; it does not open one as
// bringGeneratorForward() does. The window raised last ends on top, so this one comes second.
void BlockProductExtractor::raiseAfterGrab() {
    // The generator in front, and this window over it.
    if (QWidget* generator =
            WindowRegistry::instance().find(QString::fromLatin1(WindowId::ProductBlockModuleGenerator)))
        generator->raise();
    raise();
    activateWindow();
}

void BlockProductExtractor::bringGeneratorForward() {
    openWindow(QString::fromLatin1(WindowId::ProductBlockModuleGenerator));
    raise();
    activateWindow();
}

void BlockProductExtractor::afterIconPreview() { bringGeneratorForward(); }

// The generator is brought forward before its list is asked for, because the list can only be
// found once that window is there. The new row becomes the current one.
void BlockProductExtractor::appendToGenerator(const ProductRow& row) {
    bringGeneratorForward();
    QTreeWidget* list = blockGeneratorList();
    if (!list) return;
    appendReportRow(list, row, true);
    list->setCurrentItem(list->topLevelItem(list->topLevelItemCount() - 1));
}

void BlockProductExtractor::AppendProductToBlockList() {
    appendToGenerator(reportRow(ui->超级列表框2->currentItem()));
}

void BlockProductExtractor::AppendIconProductToBlockList() {
    // The icon's row number is used directly in the report list, so both lists must keep the same
    // order. With no icon selected there is no matching item and nothing is added.
    QTreeWidgetItem* source = ui->超级列表框2->topLevelItem(selectedIconRow());
    if (!source) return;
    ui->超级列表框2->setCurrentItem(source);
    appendToGenerator(reportRow(source));
}

// Unlike the right-press path, this one does not open the generator first.
void BlockProductExtractor::AppendCheckedProductsToBlockList() {
    // Without the generator there is nothing to add to.
    QTreeWidget* list = blockGeneratorList();
    if (!list) return;
    if (!confirmAdding(this)) return;
    list = blockGeneratorList();  // the question let events run
    if (list)
        for (const ProductRow& row : checkedReportRows(ui->超级列表框2)) appendReportRow(list, row, true);
    tellAdded(this);
}
