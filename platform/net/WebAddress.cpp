#include "platform/net/WebAddress.h"

namespace WebAddress {

std::optional<QUrl> parse(const QString& text) {
    QString address = text.trimmed();
    if (address.startsWith(QLatin1String("//"))) address.prepend(QLatin1String("https:"));
    // Browsers read a backslash before the query as a slash in http and https addresses:
    // "http://good.com\@evil.com/" names good.com, and so must it here.
    const bool web = address.startsWith(QLatin1String("http:"), Qt::CaseInsensitive) ||
                     address.startsWith(QLatin1String("https:"), Qt::CaseInsensitive);
    if (web)
        for (QChar& c : address) {
            if (c == QLatin1Char('?') || c == QLatin1Char('#')) break;
            if (c == QLatin1Char('\\')) c = QLatin1Char('/');
        }
    // Not QUrl::fromUserInput: it guesses, and turns "//host/a.jpg" into a local file.
    const QUrl url(address);
    const QString scheme = url.scheme();  // QUrl keeps schemes in lower case
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) ||
        url.host().isEmpty())
        return std::nullopt;
    // No user name or password: they would be sent as credentials, and they hide the host from
    // the reader. QUrl drops a blank inside a dotted address ("127.0.0. 1"): look at the text.
    const qsizetype hostStart = address.indexOf(QLatin1String("//")) + 2;
    qsizetype hostEnd = hostStart;
    while (hostEnd < address.size() && !QStringView(u"/?#").contains(address.at(hostEnd))) ++hostEnd;
    const QStringView authority = QStringView(address).mid(hostStart, hostEnd - hostStart);
    if (authority.contains(QLatin1Char('@'))) return std::nullopt;  // an empty user name too
    // Nor a blank or a control character in the host, written as it is or percent-encoded.
    const QString host = QUrl::fromPercentEncoding(authority.toUtf8());
    for (const QChar c : host)
        if (c.isSpace() || c.category() == QChar::Other_Control) return std::nullopt;
    return url;
}

}  // namespace WebAddress
