#include "platform/Http.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <optional>

#include "platform/WebAddress.h"

namespace Http {
namespace {
int timeout = 20000;
int deadline = 30000;
bool loopbackOnly = false;

QThread* releaseThread() {
    static QThread* const thread = [] {
        auto* t = new QThread;
        t->setObjectName(QStringLiteral("released network managers"));
        t->start();
        return t;
    }();
    return thread;
}

void release(QNetworkAccessManager* manager) {
    if (!QCoreApplication::instance()) {  // the program's end
        delete manager;
        return;
    }
    // This may run inside a signal of one of its replies: let it go once that has returned.
    QMetaObject::invokeMethod(
        manager,
        [manager] {
            qDeleteAll(manager->findChildren<QNetworkReply*>(Qt::FindDirectChildrenOnly));
            manager->moveToThread(releaseThread());
            manager->deleteLater();
        },
        Qt::QueuedConnection);
}

qint64 capOf(const QNetworkReply* reply) {
    // The declared type picks the cap: "image/png" gets the picture cap, a missing type the page
    // cap.
    const QByteArray type =
        reply->header(QNetworkRequest::ContentTypeHeader).toByteArray().trimmed().toLower();
    return type.startsWith("image/") ? pictureCapBytes : pageCapBytes;
}

QByteArray charsetOf(const QByteArray& contentType) {
    // Serves both a header and the start of a page: charset="UTF-8" gives utf-8. Latin-1 maps each
    // byte to one character, so bytes in other encodings do not disturb the search.
    static const QRegularExpression re(QStringLiteral("charset\\s*=\\s*[\"']?([A-Za-z0-9_\\-]+)"),
                                       QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(QString::fromLatin1(contentType));
    return m.hasMatch() ? m.captured(1).toLatin1().toLower() : QByteArray();
}
}  // namespace

Result fetch(const QString& address) {
    // Addresses come from pages and users: only web addresses are fetched, never local files.
    const std::optional<QUrl> url = WebAddress::parse(address);
    if (!url) return {};
    if (loopbackOnly && url->host() != QLatin1String("localhost") && !QHostAddress(url->host()).isLoopback())
        return {};
    QNetworkRequest request(*url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(timeout);
    thread_local ManagerSlot managers;
    const std::shared_ptr<QNetworkAccessManager> manager = managers.get();
    QNetworkReply* reply = manager->get(request);
    QByteArray body;
    bool refused = false;  // too large, without headers, or past the deadline
    auto refuse = [&] {
        refused = true;
        body = QByteArray();
        reply->abort();
    };
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [&] {
        if (lacksHeaders(reply)) {
            refuse();
            return;
        }
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > capOf(reply)) refuse();
    });
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [&] {
        if (refused) return;
        if (body.size() + reply->bytesAvailable() > capOf(reply)) {
            refuse();
            return;
        }
        body += reply->readAll();
    });
    QEventLoop loop;
    QTimer deadlineTimer;
    deadlineTimer.setSingleShot(true);
    QObject::connect(&deadlineTimer, &QTimer::timeout, reply, [&] {
        if (!reply->isFinished()) refuse();
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply->isFinished()) {
        deadlineTimer.start(deadline);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    Result r;
    if (!refused && reply->error() == QNetworkReply::NoError) {
        body += reply->readAll();
        if (body.size() <= capOf(reply)) {
            r.ok = true;
            r.body = std::move(body);
            r.contentType = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
        }
    }
    reply->disconnect();
    reply->deleteLater();
    managers.settle(manager, reply);
    return r;
}

QString Result::text() const { return decodePage(body, contentType); }

QString decodePage(const QByteArray& body, const QByteArray& contentType) {
    QByteArray charset = charsetOf(contentType);
    // The response header wins; the first 4096 bytes of the page are searched when it names no
    // charset.
    if (charset.isEmpty()) charset = charsetOf(body.left(4096));
    // Pages labelled gbk carry GB18030 bytes; decode with the superset as browsers do.
    if (charset.isEmpty() || charset == "gbk" || charset == "gb2312" || charset == "gb18030" ||
        charset == "x-gbk")
        charset = "GB18030";
    QStringDecoder decoder(charset.constData());
    // An unknown charset name falls back to GB18030, and to UTF-8 where Qt has no such decoder.
    if (!decoder.isValid()) decoder = QStringDecoder("GB18030");
    if (!decoder.isValid()) return QString::fromUtf8(body);
    return decoder.decode(body);
}

QByteArray get(const QString& url) { return fetch(url).body; }

QString getText(const QString& url) { return fetch(url).text(); }

std::shared_ptr<QNetworkAccessManager> ManagerSlot::get() {
    if (!m_current) m_current.reset(new QNetworkAccessManager, release);
    return m_current;
}

void ManagerSlot::settle(const std::shared_ptr<QNetworkAccessManager>& manager, const QNetworkReply* reply) {
    if (reply->error() == QNetworkReply::OperationCanceledError && m_current == manager) m_current.reset();
}

bool lacksHeaders(const QNetworkReply* reply) { return reply->rawHeaderPairs().isEmpty(); }

void setLoopbackOnly(bool only) { loopbackOnly = only; }

int timeoutMs() { return timeout; }
void setTimeoutMs(int ms) { timeout = ms; }
int deadlineMs() { return deadline; }
void setDeadlineMs(int ms) { deadline = ms; }

}  // namespace Http
