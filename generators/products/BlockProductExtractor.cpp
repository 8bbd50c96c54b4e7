#include "generators/products/BlockProductExtractor.h"

#include <QTreeWidget>

#include "platform/MessageBox.h"
#include "shell/Globals.h"
#include "shell/WindowIds.h"
#include "shell/WindowRegistry.h"
#include "ui_BlockProductExtractor.h"

using namespace ProductExtraction;

REGISTER_WINDOW(BlockProductExtractor)

BlockProductExtractor::BlockProductExtractor(QWidget* parent)
    : GrabbingProductExtractor(parent), ui(std::make_unique<Ui::BlockProductExtractor>()) {
    ui->setupUi(this);
    setUpExtractor(controlsOf(ui.get()));

    onItemPressed(ui->超级列表框2, Qt::RightButton, [this] { AppendProductToBlockList(); });
    onItemPressed(ui->超级列表框1, Qt::RightButton, [this] { AppendIconProductToBlockList(); });
    connect(ui->按钮14, &QPushButton::clicked, this,
            &BlockProductExtractor::AppendCheckedProductsToBlockList);
}

BlockProductExtractor::~BlockProductExtractor() = default;

std::optional<QList<QPixmap>>* BlockProductExtractor::thumbnailSlot() const {
    return globals() ? &globals()->blockExtractorThumbnails : nullptr;
}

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
    QTreeWidgetItem* source = ui->超级列表框2->topLevelItem(selectedIconRow());
    if (!source) return;
    ui->超级列表框2->setCurrentItem(source);
    appendToGenerator(reportRow(source));
}

void BlockProductExtractor::AppendCheckedProductsToBlockList() {
    // Without the generator there is nothing to add to.
    QTreeWidget* list = blockGeneratorList();
    if (!list) return;
    if (MessageBox::show(QStringLiteral("按 是 则确认加入！，按 否 则取消加入"), QStringLiteral("请选择"),
                         MessageBox::Buttons::YesNo, MessageBox::Icon::None, this) != MessageBox::Yes)
        return;
    list = blockGeneratorList();  // the question let events run
    if (list)
        for (const ProductRow& row : checkedReportRows(ui->超级列表框2)) appendReportRow(list, row, true);
    MessageBox::show(QStringLiteral("加入成功！"), QString(), MessageBox::Buttons::Ok, MessageBox::Icon::None,
                     this);
}
