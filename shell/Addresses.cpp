#include "shell/Addresses.h"

#include <QHash>

namespace Addresses {
namespace {
// The program has no maker's shop to advertise: advert entries lead to the marketplace's home page.
const QString advert = QStringLiteral("https://www.taobao.com/");

const QHash<QString, QString>& table() {
    static const QHash<QString, QString> t{
        // Main window
        {QStringLiteral("main.advert"), advert},
        {QStringLiteral("advert"), advert},

        // Hubs, wizards and link panels

        // Home-page generators

        // Product extraction and product generators
        // (extraction windows: the example shop and the sample query values of their default
        // search-page address, the browser installer kept in the program's folder)
        {QStringLiteral("products.extraction.advert"), advert},
        {QStringLiteral("products.extraction.shopHost"), QStringLiteral("shop14259368.taobao.com")},
        {QStringLiteral("products.extraction.spm"), QStringLiteral("a1z10.3-c-s.w4002-14259368921.31")},
        {QStringLiteral("products.extraction.mid"), QStringLiteral("w-14259368921-10")},
#ifdef Q_OS_WIN
        {QStringLiteral("products.extraction.browserInstaller"), QStringLiteral("BrowserSetup.exe")},
#else
        {QStringLiteral("products.extraction.browserInstaller"), QStringLiteral("browser-setup")},
#endif
        // Product block module generator and its link codes: the favourite popup's host, the
        // example item and picture the window starts with, its two adverts.
        {QStringLiteral("products.favoriteHost"), QStringLiteral("favorite.taobao.com")},
        {QStringLiteral("products.blockExampleItem"), QStringLiteral("https://item.taobao.com/item.htm?id=520000000000")},
        {QStringLiteral("products.blockExamplePicture"),
         QStringLiteral("https://img.alicdn.com/imgextra/i1/520000000000/example_310x310.jpg")},
        {QStringLiteral("products.blockAdvertShop"), advert},
        {QStringLiteral("products.blockAdvertService"), advert},

        // Effect modules, service bars, footers
        {QStringLiteral("effects.advert1"), advert},  // screenshot service
        {QStringLiteral("effects.advert2"), advert},  // template listing
        {QStringLiteral("effects.advert3"), advert},  // about page
        {QStringLiteral("effects.advert4"), advert},  // promotion service
        {QStringLiteral("effects.advert5"), advert},  // design service
        {QStringLiteral("effects.advert6"), advert},  // picture-cropping tutorial
        {QStringLiteral("effects.marqueeSampleShop"), advert},  // sample link of a marquee picture

        // Web tools and link builders
        // Search ranking, item link codes, messenger and shop favourite. The hosts of the
        // marketplace's item search, chat, messenger status pictures, favourites and static
        // assets; favourite and assets hosts stand bare, their templates carry the scheme.
        {QStringLiteral("tools.searchHost"), QStringLiteral("https://s.taobao.com")},
        {QStringLiteral("tools.chatHost"), QStringLiteral("https://www.taobao.com")},
        {QStringLiteral("tools.statusPictureHost"), QStringLiteral("https://amos.alicdn.com")},
        {QStringLiteral("tools.favoriteHost"), QStringLiteral("favorite.taobao.com")},
        {QStringLiteral("tools.assetsHost"), QStringLiteral("a.tbcdn.cn")},
        // Not an address: the _tb_token_ value the favourite codes carry, fixed, never fetched.
        {QStringLiteral("tools.favoriteToken"), QStringLiteral("5e3b1f0a7c9d2")},
        {QStringLiteral("tools.exampleItem"),
         QStringLiteral("https://item.taobao.com/item.htm?spm=a1z10.1.w4004-8341226075.4.Kp2Ydq&id=38127459361")},
        {QStringLiteral("tools.rankAdvert1"), advert},
        {QStringLiteral("tools.rankAdvert2"), advert},
        {QStringLiteral("tools.cutoutService"), advert},
        {QStringLiteral("tools.cutoutAdvert1"), advert},
        {QStringLiteral("tools.cutoutAdvert2"), advert},
    };
    return t;
}
}  // namespace

QString of(const QString& key) { return table().value(key); }
}  // namespace Addresses
