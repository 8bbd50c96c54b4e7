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
        // Product block module generator and its link codes: the favourite popup's host, the
        // example item and picture the window starts with, its two adverts.
        {QStringLiteral("products.favoriteHost"), QStringLiteral("favorite.taobao.com")},
        {QStringLiteral("products.blockExampleItem"), QStringLiteral("https://item.taobao.com/item.htm?id=520000000000")},
        {QStringLiteral("products.blockExamplePicture"),
         QStringLiteral("https://img.alicdn.com/imgextra/i1/520000000000/example_310x310.jpg")},
        {QStringLiteral("products.blockAdvertShop"), advert},
        {QStringLiteral("products.blockAdvertService"), advert},

        // Effect modules, service bars, footers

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
        // Item-detail fetcher and picture-link replacer
        {QStringLiteral("tools.itemDetailFetcher.exampleItem"),
         QStringLiteral("https://item.taobao.com/item.htm?id=38557397616")},
        {QStringLiteral("tools.itemDetailFetcher.advert"), advert},
        {QStringLiteral("tools.pictureLinkReplacer.advert"), advert},
    };
    return t;
}
}  // namespace

QString of(const QString& key) { return table().value(key); }
}  // namespace Addresses
