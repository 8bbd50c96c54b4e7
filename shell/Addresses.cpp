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

        // Effect modules, service bars, footers

        // Web tools and link builders
    };
    return t;
}
}  // namespace

QString of(const QString& key) { return table().value(key); }
}  // namespace Addresses
