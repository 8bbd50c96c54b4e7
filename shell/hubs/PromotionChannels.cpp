/*
 * Fills a scrolling panel with twenty numbered tiles, and a press on one opens one or two web
 * pages. The constructor draws the tile pictures, sizes the scroll bar and wires each tile to a
 * slot. The slots pass an address key to openPage, which looks the address up and hands it to the
 * shell. Scrolling has one path: wheel turns are forwarded to the scroll bar, and its valueChanged
 * signal moves the panel.
 */
#include "shell/hubs/PromotionChannels.h"

#include <QApplication>
#include <QWheelEvent>

#include "platform/Shell.h"
#include "shell/Addresses.h"
#include "shell/WindowRegistry.h"
#include "shell/hubs/HubArt.h"
#include "shell/hubs/ScrolledPanel.h"
#include "ui_PromotionChannels.h"

REGISTER_WINDOW(PromotionChannels)

namespace {
// The key is resolved at each press, so no address is kept in this window. Keys must be Latin-1
// text.
void openPage(const char* key) { Shell::openUrl(Addresses::of(QString::fromLatin1(key))); }
}  // namespace

PromotionChannels::PromotionChannels(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::PromotionChannels>()) {
    ui->setupUi(this);
    // Without auto-fill a child widget doesn't paint its palette's background, so the colour set
    // next would not show.
    ui->图片框1->setAutoFillBackground(true);
    ui->图片框1->setPalette(QPalette(QColor(0xF3, 0xF5, 0xF8)));

    // What each tile leads to, as its caption says: a listing, the outsourcing market, or both.
    enum Kind { ListingAndCategory, Listing, Category, ShopCategory };
    // This table decides only the caption. The connect calls below decide what a press does, so a
    // tile that changes kind must be changed in both places.
    const QList<std::pair<PictureBox*, Kind>> tiles{
        {ui->图片框2, ListingAndCategory},
        {ui->图片框3, ListingAndCategory},
        {ui->图片框4, Listing},
        {ui->图片框5, Listing},
        {ui->图片框6, ListingAndCategory},
        {ui->图片框7, Listing},
        {ui->图片框8, Listing},
        {ui->图片框9, Listing},
        {ui->图片框10, Listing},
        {ui->图片框11, Listing},
        {ui->图片框12, Listing},
        {ui->图片框13, Category},
        {ui->图片框14, Category},
        {ui->图片框15, Category},
        {ui->图片框16, Category},
        {ui->图片框17, ShopCategory},
        {ui->图片框18, Category},
        {ui->图片框19, ShopCategory},
        {ui->图片框20, Category},
        {ui->图片框21, Category},
    };
    const QStringList captions{QStringLiteral("推广服务·外包"), QStringLiteral("推广服务"),
                               QStringLiteral("推广外包"), QStringLiteral("店铺分类")};
    // Numbers follow the position in the table, not the widget's name: 图片框17 is at index 15 with
    // kind 3, so it reads "16. 店铺分类".
    for (int i = 0; i < tiles.size(); ++i)
        HubArt::show(tiles[i].first, {HubArt::Motif::Promotion,
                                      QStringLiteral("%1. %2").arg(i + 1).arg(captions[tiles[i].second]),
                                      HubArt::Lead::OpensPage});

    // The scroll range is half the panel's height: a panel 2000 pixels high gives values from 0 to
    // 1000. It is worked out once, here, so it needs setupUi to have set the sizes already.
    ui->纵向滚动条1->setMaximum(ui->图片框1->height() / 2);
    ui->纵向滚动条1->setSingleStep(30);
    ui->纵向滚动条1->setPageStep(height() / 2);

    connect(ui->图片框2, &PictureBox::pressed, this, &PromotionChannels::OpenListingAndServiceCategory);
    connect(ui->图片框3, &PictureBox::pressed, this, &PromotionChannels::OpenListingAndServiceCategory);
    connect(ui->图片框4, &PictureBox::pressed, this, &PromotionChannels::OpenListing);
    connect(ui->图片框5, &PictureBox::pressed, this, &PromotionChannels::OpenListing);
    connect(ui->图片框6, &PictureBox::pressed, this, &PromotionChannels::OpenListingAndServiceCategory);
    connect(ui->图片框7, &PictureBox::pressed, this, &PromotionChannels::OpenListing);
    connect(ui->图片框8, &PictureBox::pressed, this, &PromotionChannels::OpenListing);
    connect(ui->图片框9, &PictureBox::pressed, this, &PromotionChannels::OpenListing);
    connect(ui->图片框10, &PictureBox::pressed, this, &PromotionChannels::OpenListing);
    connect(ui->图片框11, &PictureBox::pressed, this, &PromotionChannels::OpenListing);
    connect(ui->图片框12, &PictureBox::pressed, this, &PromotionChannels::OpenListing);
    connect(ui->图片框13, &PictureBox::pressed, this, &PromotionChannels::OpenServiceCategory);
    connect(ui->图片框14, &PictureBox::pressed, this, &PromotionChannels::OpenServiceCategory);
    connect(ui->图片框15, &PictureBox::pressed, this, &PromotionChannels::OpenServiceCategory);
    connect(ui->图片框16, &PictureBox::pressed, this, &PromotionChannels::OpenServiceCategory);
    connect(ui->图片框17, &PictureBox::pressed, this, &PromotionChannels::OpenShopCategory);
    connect(ui->图片框18, &PictureBox::pressed, this, &PromotionChannels::OpenServiceCategory);
    connect(ui->图片框19, &PictureBox::pressed, this, &PromotionChannels::OpenShopCategory);
    connect(ui->图片框20, &PictureBox::pressed, this, &PromotionChannels::OpenServiceCategory);
    connect(ui->图片框21, &PictureBox::pressed, this, &PromotionChannels::OpenServiceCategory);
    connect(ui->纵向滚动条1, &QScrollBar::valueChanged, this, &PromotionChannels::MovePanel);
}

PromotionChannels::~PromotionChannels() = default;

// The scroll bar handles the event before sendEvent returns, and any change of its value reaches
// MovePanel through the signal.
void PromotionChannels::wheelEvent(QWheelEvent* event) { QApplication::sendEvent(ui->纵向滚动条1, event); }

// Two pages open on one press, the listing first.
void PromotionChannels::OpenListingAndServiceCategory() {
    openPage("hubs.promotion.listing");
    openPage("hubs.promotion.serviceCategory");
}
void PromotionChannels::OpenListing() { openPage("hubs.promotion.listing"); }
void PromotionChannels::OpenServiceCategory() { openPage("hubs.promotion.serviceCategory"); }
void PromotionChannels::OpenShopCategory() { openPage("hubs.promotion.shopCategory"); }

void PromotionChannels::MovePanel() { ScrolledPanel::follow(ui->图片框1, ui->纵向滚动条1); }
