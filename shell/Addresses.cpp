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
        {QStringLiteral("effects.advert1"), advert},  // screenshot service
        {QStringLiteral("effects.advert2"), advert},  // template listing
        {QStringLiteral("effects.advert3"), advert},  // about page
        {QStringLiteral("effects.advert4"), advert},  // promotion service
        {QStringLiteral("effects.advert5"), advert},  // design service
        {QStringLiteral("effects.advert6"), advert},  // picture-cropping tutorial
        {QStringLiteral("effects.marqueeSampleShop"), advert},  // sample link of a marquee picture

        // Web tools and link builders
    };
    return t;
}
}  // namespace

QString of(const QString& key) { return table().value(key); }
}  // namespace Addresses
