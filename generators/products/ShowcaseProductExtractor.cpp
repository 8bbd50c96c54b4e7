/*
 * Adds the hand-off to the five-item showcase to the shared extraction window. The showcase is
 * looked up in the registry on each right press and its boxes by object name, so neither window
 * keeps a pointer to the other.
 */
#include "generators/products/ShowcaseProductExtractor.h"

#include <QTreeWidget>

#include "common/BoxText.h"
#include "shell/WindowIds.h"
#include "shell/WindowRegistry.h"
#include "ui_ShowcaseProductExtractor.h"

using namespace ProductExtraction;

REGISTER_WINDOW(ShowcaseProductExtractor)

ShowcaseProductExtractor::ShowcaseProductExtractor(QWidget* parent)
    : ShopSearchProductExtractor(parent), ui(std::make_unique<Ui::ShowcaseProductExtractor>()) {
    ui->setupUi(this);
    // Must follow setupUi, which creates the widgets whose pointers controlsOf collects.
    setUpExtractor(controlsOf(ui.get()), {200, 50, 0, 0});

    connect(ui->按钮7, &QPushButton::clicked, this, &ShowcaseProductExtractor::ComposeShopPageUrl);
    // Every keystroke in the visible base box composes, and so fetches, a page.
    connect(ui->编辑框3, &QLineEdit::textChanged, this, &ShowcaseProductExtractor::ComposeShopPageUrl);
    onItemPressed(ui->超级列表框1, Qt::RightButton, [this] { SendProductLinkToShowcase(); });
}

ShowcaseProductExtractor::~ShowcaseProductExtractor() = default;

void ShowcaseProductExtractor::SendProductLinkToShowcase() {
    QWidget* showcase =
        WindowRegistry::instance().find(QString::fromLatin1(WindowId::FiveItemShowcaseGenerator));
    QTreeWidgetItem* item = ui->超级列表框1->currentItem();
    if (!showcase || !item) return;
    showcase->setWindowTitle(QStringLiteral("链接商品提取窗口成功！"));
    setWindowTitle(QStringLiteral("链接主窗口成功！"));
    // The order of the names is the fill order: with the two left boxes filled, the link goes into
    // 中3宝贝ID1. A missing box is passed over, and the return after the first hit keeps one press to
    // one box.
    for (const char* name : {"左1宝贝ID1", "左2宝贝ID1", "中3宝贝ID1", "右4宝贝ID1", "右5宝贝ID1"}) {
        QWidget* box = showcase->findChild<QWidget*>(QString::fromUtf8(name));
        if (box && BoxText::get(box).isEmpty()) {
            BoxText::set(box, reportRow(item).itemLink);
            return;
        }
    }
}
