/*
 * Carries a product chosen in a shop search list over to the card carousel window. The constructor
 * hands the form's controls to the shared extractor base and then connects its own typed-address
 * button and the double-click on a result row. The carousel is looked up in the window registry at
 * every use, so no pointer to it is kept between calls.
 */
#include "generators/products/CardProductExtractor.h"

#include <QTreeWidget>

#include "common/BoxText.h"
#include "shell/WindowIds.h"
#include "shell/WindowRegistry.h"
#include "ui_CardProductExtractor.h"

using namespace ProductExtraction;

REGISTER_WINDOW(CardProductExtractor)

namespace {
QWidget* cardCarousel() {
    return WindowRegistry::instance().find(QString::fromLatin1(WindowId::CardCarouselGenerator));
}
}  // namespace

CardProductExtractor::CardProductExtractor(QWidget* parent)
    : ShopSearchProductExtractor(parent), ui(std::make_unique<Ui::CardProductExtractor>()) {
    ui->setupUi(this);
    // Comes after setupUi, because controlsOf reads the control pointers that setupUi creates.
    setUpExtractor(controlsOf(ui.get()), {200, 100, 0, 0});

    LinkCardCaptions();
    connect(ui->按钮7, &QPushButton::clicked, this, &CardProductExtractor::ApplyTypedPageUrl);
    connect(ui->超级列表框1, &QTreeWidget::itemDoubleClicked, this,
            &CardProductExtractor::SendProductToCardForm);
}

CardProductExtractor::~CardProductExtractor() = default;

// Base, path and page only: the extra and suffix parts are left out here.
void CardProductExtractor::ApplyTypedPageUrl() {
    ui->编辑框10->setText(ui->编辑框3->text() + ui->编辑框4->text() + ui->编辑框6->text());
    c.set.applyTyped();
}

void CardProductExtractor::LinkCardCaptions() {
    QWidget* carousel = cardCarousel();
    if (!carousel) return;
    carousel->setWindowTitle(QStringLiteral("卡图轮播模块链接商品提取窗口成功！"));
    setWindowTitle(QStringLiteral("商品提取窗口_链接卡图轮播模块成功！"));
}

// Does nothing without a carousel window or a current row. The target boxes are found by object
// name, so renaming one on the carousel's form cuts it off from this hand-off without a compile
// error.
void CardProductExtractor::SendProductToCardForm() {
    QWidget* carousel = cardCarousel();
    QTreeWidgetItem* item = ui->超级列表框1->currentItem();
    if (!carousel || !item) return;
    LinkCardCaptions();
    const ProductRow row = reportRow(item);
    ProductSlot form{carousel->findChild<QWidget*>(QStringLiteral("商品标题1")),
                     carousel->findChild<QWidget*>(QStringLiteral("商品价格1")),
                     carousel->findChild<QWidget*>(QStringLiteral("图片地址1")),
                     carousel->findChild<QWidget*>(QStringLiteral("商品链接1"))};
    form.fill(row);
}
