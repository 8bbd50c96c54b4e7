#include "generators/products/ShopSearchProductExtractor.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "common/Fragments.h"
#include "platform/net/Http.h"
#include "platform/controls/Canvas.h"
#include "platform/controls/CodeBox.h"

using namespace ProductExtraction;

ShopSearchProductExtractor::ShopSearchProductExtractor(QWidget* parent) : QWidget(parent) {}

void ShopSearchProductExtractor::setUpExtractor(const Controls& controls, const QList<int>& columnWidths) {
    c = controls;
    loadFragments(this, QStringLiteral("ShopSearchProductExtractor"));
    // Defaults go in before the connections below, so writing them cannot start a fetch.
    c.set.setDefaults();
    setUpReportList(c.list, columnWidths);

    connect(c.next, &QPushButton::clicked, this, [this] { c.set.step(+1); });
    connect(c.previous, &QPushButton::clicked, this, [this] { c.set.step(-1); });
    connect(c.set.path, &QLineEdit::textChanged, this, &ShopSearchProductExtractor::ComposeShopPageUrl);
    connect(c.set.page, &QLineEdit::textChanged, this, &ShopSearchProductExtractor::ComposeShopPageUrl);
    // QLineEdit emits textChanged only for a different text, so setting the same address again
    // fetches nothing.
    connect(c.set.address, &QLineEdit::textChanged, this, &ShopSearchProductExtractor::FetchAndParseShopPage);
    connect(c.clear, &QPushButton::clicked, this, [this] { c.set.clearTyped(); });
    connect(c.useQq, &QPushButton::clicked, this, [this] { c.set.useQqNumber(); });
    onMouse(c.advertLabel, QEvent::MouseButtonDblClick, Qt::LeftButton, [this] { OpenAdvert(); });

    onItemPressed(c.list, Qt::LeftButton, [this] { PreviewProductPicture(); });
    onMouse(c.preview, QEvent::MouseButtonDblClick, Qt::LeftButton, [this] { HidePreviewPicture(); });
}

void ShopSearchProductExtractor::ComposeShopPageUrl() { c.set.compose(); }

void ShopSearchProductExtractor::FetchAndParseShopPage() {
    c.page->setText(QString());
    c.list->clear();
    c.page->setText(Http::getText(c.set.address->text()));
    // Read back from the box, so the markers are matched against what the box holds.
    const QString page = c.page->text();
    const ProductFields fields = ProductFields::cut(page, c.markers);
    fillReportList(c.list, fields.rows(fields.titles.size()), false);
    if (c.list->topLevelItemCount() == 0) tellNoRows(this, page);
}

void ShopSearchProductExtractor::PreviewProductPicture() {
    QTreeWidgetItem* item = c.list->currentItem();
    // No row is current after a fetch has cleared the list.
    if (!item) return;
    c.preview->setBackgroundPicture(Http::get(reportRow(item).pictureUrl));
    c.preview->show();
}

void ShopSearchProductExtractor::HidePreviewPicture() { c.preview->hide(); }

void ShopSearchProductExtractor::OpenAdvert() { openAdvert(); }
