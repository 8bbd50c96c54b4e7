#include "platform/net/Session.h"

#include <QtWebEngineCore/qtwebenginecoreglobal.h>
#include <curl/curl.h>

#include <QDeadlineTimer>
#include <QHash>
#include <QHostAddress>
#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QRegularExpression>
#include <QSysInfo>
#include <QTimer>
#include <memory>

#include "platform/net/CurlTransfer.h"
#include "platform/net/WebAddress.h"

#ifdef Q_OS_UNIX
#include <sys/utsname.h>
#endif

Q_LOGGING_CATEGORY(lcNet, "vantrelo.net")

namespace Session {
namespace {
bool loopbackOnly = false;

struct FailureLines {
    QList<QByteArray> lines;
    std::unique_ptr<QTimer> timer;
    void write() {
        for (const QByteArray& line : std::exchange(lines, {})) qCWarning(lcNet, "%s", line.constData());
    }
    ~FailureLines() { write(); }
};
thread_local FailureLines failureLines;

curl_slist* requestHeaders() {
    struct Free {
        void operator()(curl_slist* list) const { curl_slist_free_all(list); }
    };
    static const std::unique_ptr<curl_slist, Free> headers(
        curl_slist_append(nullptr, QByteArray("Accept-Language: ").append(acceptLanguage).constData()));
    return headers.get();
}

QByteArray platformPart() {
#if defined(Q_OS_WIN)
    return QSysInfo::currentCpuArchitecture() == QLatin1String("x86_64") ? "Windows NT 10.0; Win64; x64"
                                                                         : "Windows NT 10.0";
#elif defined(Q_OS_UNIX)
    utsname system{};
    uname(&system);
    return QByteArray("X11; Linux ") + system.machine;
#else
    return "X11";
#endif
}

#ifndef Q_OS_WIN
// Where any of them is set, libcurl reads them itself for each hop, as curl, wget and apt do:
// "host:port" is an http proxy, an https:// proxy is spoken to over TLS, a missing port is the
// proxy type's default, and no_proxy holds. Qt's answer from them loses the first two and the
// third, and would take http_proxy for https addresses, which curl does not.
bool environmentNamesProxies() {
    // HTTP_PROXY is not among them: curl reads only the lower-case one, as in CGI the upper-case
    // one may come from a request header.
    for (const char* name : {"http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
        if (!qEnvironmentVariableIsEmpty(name)) return true;
    return false;
}
#endif

// The proxy the system names for this address (on Windows its own settings), else none.
// Asking costs about as much as reading a small picture from a near server, so the answer for
// an origin is kept for a few seconds: a save run asks once, not once a picture.
QNetworkProxy systemProxyFor(const QUrl& url) {
    struct Answer {
        QNetworkProxy proxy;
        QDeadlineTimer fresh;
    };
    thread_local QHash<QString, Answer> answers;
    const QString origin =
        url.scheme() + QLatin1Char(' ') + url.host() + QLatin1Char(' ') + QString::number(url.port(-1));
    auto it = answers.find(origin);
    if (it == answers.end() || it->fresh.hasExpired()) {
        if (answers.size() > 64) answers.clear();
        it = answers.insert(origin,
                            {QNetworkProxyFactory::systemProxyForQuery(QNetworkProxyQuery(url)).value(0),
                             QDeadlineTimer(5000)});
    }
    return it->proxy;
}

// As libcurl takes it; "" for none, which also keeps libcurl from its environment.
QByteArray proxyAddress(const QNetworkProxy& proxy) {
    QByteArray address;
    switch (proxy.type()) {
        case QNetworkProxy::HttpProxy:
        case QNetworkProxy::HttpCachingProxy:
            address = "http://";
            break;
        case QNetworkProxy::Socks5Proxy:
            address = "socks5h://";  // names resolved by the proxy
            break;
        default:
            return {};
    }
    const QString host = proxy.hostName();
    address += host.contains(QLatin1Char(':')) ? "[" + QUrl::toAce(host) + "]" : QUrl::toAce(host);
    // No port named: libcurl's default for the proxy type, never port 0.
    if (proxy.port() != 0) address += ':' + QByteArray::number(proxy.port());
    return address;
}
}  // namespace

Library::Library() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    const curl_version_info_data* info = curl_version_info(CURLVERSION_NOW);
    if (!(info->features & CURL_VERSION_ASYNCHDNS))
        qCWarning(lcNet,
                  "libcurl %s looks host names up on the program's own thread: a name server "
                  "that does not answer holds the program up",
                  info->version);
}

Library::~Library() {
    failureLines.write();
    CurlTransfer::endAll();
    curl_global_cleanup();
}

const QByteArray& userAgent() {
    static const QByteArray agent = "Mozilla/5.0 (" + platformPart() +
                                    ") AppleWebKit/537.36 (KHTML, like Gecko) Chrome/" +
                                    qWebEngineChromiumVersion() + " Safari/537.36";
    return agent;
}

void setLoopbackOnly(bool only) { loopbackOnly = only; }

QString refusal(const QUrl& hop, bool afterHttps) {
    // Every hop is a web address already (WebAddress::parse). As a browser: a redirect may go
    // from http to https, never back.
    if (afterHttps && hop.scheme() == QLatin1String("http")) return QStringLiteral("http after https");
    if (loopbackOnly && hop.host() != QLatin1String("localhost") && !QHostAddress(hop.host()).isLoopback())
        return QStringLiteral("not on this machine");
    return {};
}

std::optional<QUrl> redirectTarget(const QUrl& from, const QByteArray& location) {
    QString text = QString::fromUtf8(location).trimmed();
    // The hop is http or https, where browsers read a backslash before the query as a slash.
    for (QChar& c : text) {
        if (c == QLatin1Char('?') || c == QLatin1Char('#')) break;
        if (c == QLatin1Char('\\')) c = QLatin1Char('/');
    }
    static const QRegularExpression withScheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:"));
    if (text.startsWith(QLatin1String("//")))
        text.prepend(from.scheme() + QLatin1Char(':'));
    else if (!withScheme.match(text).hasMatch())
        text = from.resolved(QUrl(text)).toString(QUrl::FullyEncoded);  // the hop's own host
    // The text, not QUrl's reading of it: the rule looks at what the server wrote.
    return WebAddress::parse(text);
}

void prepareHop(void* handle, const QUrl& hop) {
    CURL* easy = static_cast<CURL*>(handle);
    curl_easy_setopt(easy, CURLOPT_URL, hop.toEncoded().constData());
    curl_easy_setopt(easy, CURLOPT_USERAGENT, userAgent().constData());
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, requestHeaders());
    // Each redirect is a hop of its own, checked before it is asked for.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
#if LIBCURL_VERSION_NUM >= 0x075700
    // Ending a transfer whose host is still being looked up leaves the look-up behind instead
    // of waiting for it.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
#endif
    curl_easy_setopt(easy, CURLOPT_PROXYAUTH, long(CURLAUTH_ANY));
    curl_easy_setopt(easy, CURLOPT_PROXYUSERNAME, nullptr);
    curl_easy_setopt(easy, CURLOPT_PROXYPASSWORD, nullptr);
#ifdef Q_OS_WIN
    // The system's certificates; a network that blocks revocation lists still reads https.
    curl_easy_setopt(easy, CURLOPT_SSL_OPTIONS, long(CURLSSLOPT_NATIVE_CA | CURLSSLOPT_REVOKE_BEST_EFFORT));
    curl_easy_setopt(easy, CURLOPT_PROXY_SSL_OPTIONS,
                     long(CURLSSLOPT_NATIVE_CA | CURLSSLOPT_REVOKE_BEST_EFFORT));
#else
    if (environmentNamesProxies()) {
        curl_easy_setopt(easy, CURLOPT_PROXY, nullptr);
        curl_easy_setopt(easy, CURLOPT_NOPROXY, nullptr);
        return;
    }
#endif
    const QNetworkProxy proxy = systemProxyFor(hop);
    const QByteArray address = proxyAddress(proxy);
    curl_easy_setopt(easy, CURLOPT_PROXY, address.constData());
    curl_easy_setopt(easy, CURLOPT_NOPROXY, "");  // the system's exceptions are in its answer
    const QByteArray user = proxy.user().toUtf8(), password = proxy.password().toUtf8();
    if (!user.isEmpty()) {
        curl_easy_setopt(easy, CURLOPT_PROXYUSERNAME, user.constData());
        curl_easy_setopt(easy, CURLOPT_PROXYPASSWORD, password.constData());
    }
#ifdef Q_OS_WIN
    // No credentials from the system: the signed-in user's, for NTLM or Negotiate (SSPI).
    else if (!address.isEmpty())
        curl_easy_setopt(easy, CURLOPT_PROXYUSERPWD, ":");
#endif
}

QByteArray forLog(const QUrl& url) { return url.toEncoded(QUrl::RemoveUserInfo); }

void logFailure(QByteArray line) {
    FailureLines& pending = failureLines;
    pending.lines << std::move(line);
    if (!pending.timer) {
        pending.timer = std::make_unique<QTimer>();
        pending.timer->setSingleShot(true);
        pending.timer->setInterval(250);
        QObject::connect(pending.timer.get(), &QTimer::timeout, [] { failureLines.write(); });
    }
    if (!pending.timer->isActive()) pending.timer->start();
}

}  // namespace Session
