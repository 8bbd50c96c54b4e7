#include "platform/WebAddress.h"

namespace WebAddress {

std::optional<QUrl> parse(const QString& text) {
    QString address = text.trimmed();
    if (address.startsWith(QLatin1String("//"))) address.prepend(QLatin1String("https:"));
    // Not QUrl::fromUserInput: it guesses, and turns "//host/a.jpg" into a local file.
    const QUrl url(address);
    const QString scheme = url.scheme();  // QUrl keeps schemes in lower case
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) ||
        url.host().isEmpty())
        return std::nullopt;
    return url;
}

}  // namespace WebAddress
