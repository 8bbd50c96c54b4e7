#include "platform/Http.h"

#include <QEventLoop>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QUrl>

namespace Http {
namespace {
int timeout = 20000;
bool loopbackOnly = false;

struct Response {
    QByteArray body;
    QByteArray contentType;
};

QNetworkAccessManager& manager() {
    thread_local QNetworkAccessManager m;
    return m;
}

Response fetch(const QString& address) {
    const QUrl url = QUrl::fromUserInput(address.trimmed());
    // Addresses come from pages and users: only web addresses are fetched, never local files.
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) return {};
    if (loopbackOnly && url.host() != QLatin1String("localhost") && !QHostAddress(url.host()).isLoopback())
        return {};
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(timeout);
    QNetworkReply* reply = manager().get(request);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply->isFinished()) loop.exec(QEventLoop::ExcludeUserInputEvents);
    Response r;
    if (reply->error() == QNetworkReply::NoError) {
        r.body = reply->readAll();
        r.contentType = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
    }
    reply->deleteLater();
    return r;
}

QByteArray charsetOf(const QByteArray& contentType) {
    static const QRegularExpression re(QStringLiteral("charset\\s*=\\s*[\"']?([A-Za-z0-9_\\-]+)"),
                                       QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(QString::fromLatin1(contentType));
    return m.hasMatch() ? m.captured(1).toLatin1().toLower() : QByteArray();
}
}  // namespace

QString decodePage(const QByteArray& body, const QByteArray& contentType) {
    QByteArray charset = charsetOf(contentType);
    if (charset.isEmpty()) charset = charsetOf(body.left(4096));
    // Pages labelled gbk carry GB18030 bytes; decode with the superset as browsers do.
    if (charset.isEmpty() || charset == "gbk" || charset == "gb2312" || charset == "gb18030" || charset == "x-gbk")
        charset = "GB18030";
    QStringDecoder decoder(charset.constData());
    if (!decoder.isValid()) decoder = QStringDecoder("GB18030");
    if (!decoder.isValid()) return QString::fromUtf8(body);
    return decoder.decode(body);
}

QByteArray get(const QString& url) { return fetch(url).body; }

QString getText(const QString& url) {
    const Response r = fetch(url);
    return decodePage(r.body, r.contentType);
}

void setLoopbackOnly(bool only) { loopbackOnly = only; }

int timeoutMs() { return timeout; }
void setTimeoutMs(int ms) { timeout = ms; }

}  // namespace Http
