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
        // Sample pictures prefilled into the picture boxes; the marketplace's picture host.
        {QStringLiteral("home.sample.slidePicture"), QStringLiteral("https://img.alicdn.com/imgextra/i1/sample/slide-1920x500.jpg")},
        {QStringLiteral("home.sample.posterPicture"), QStringLiteral("https://img.alicdn.com/imgextra/i1/sample/poster-1920x500.jpg")},
        {QStringLiteral("home.sample.arrowLeft"), QStringLiteral("https://img.alicdn.com/imgextra/i1/sample/arrow-left.png")},
        {QStringLiteral("home.sample.arrowRight"), QStringLiteral("https://img.alicdn.com/imgextra/i1/sample/arrow-right.png")},
        {QStringLiteral("home.sample.flipPlaceholder"), QStringLiteral("https://img.alicdn.com/imgextra/i1/sample/blank-1x1.gif")},
        {QStringLiteral("home.carousel.arrowDownload"), advert},
        {QStringLiteral("home.carousel.arrowBrowse"), advert},
        {QStringLiteral("home.codeModule.arrowDownload"), advert},
        {QStringLiteral("home.navbar.screenshot"), advert},
        {QStringLiteral("home.navbar.templates"), advert},
        {QStringLiteral("home.navbar.about"), advert},
        {QStringLiteral("home.navbar.service1"), advert},
        {QStringLiteral("home.navbar.service2"), advert},
        {QStringLiteral("home.navbar.cropVideo"), advert},

        // Product extraction and product generators

        // Effect modules, service bars, footers

        // Web tools and link builders
    };
    return t;
}
}  // namespace

QString of(const QString& key) { return table().value(key); }
}  // namespace Addresses
