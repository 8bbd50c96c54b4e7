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
    };
    return t;
}
}  // namespace

QString of(const QString& key) { return table().value(key); }
}  // namespace Addresses
