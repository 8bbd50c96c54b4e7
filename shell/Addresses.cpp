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

        // Effect modules, service bars, footers

        // Web tools and link builders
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
