#include "platform/net/CurlTransfer.h"

#include <curl/curl.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QHash>
#include <QList>
#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QPointer>
#include <QSocketNotifier>
#include <memory>
#include <mutex>

// The transfers of one thread share one libcurl multi handle (and so its connections),
// woken by socket notifiers and a timer of that thread's event loop.
class CurlMulti : public QObject {
public:
    static CurlMulti& current() {
        thread_local std::unique_ptr<CurlMulti> multi(new CurlMulti);
        return *multi;
    }

    ~CurlMulti() override {
        curl_multi_cleanup(m_multi);
        for (Watch* w : std::as_const(m_watches)) delete w;
    }

    bool add(CurlTransfer* transfer) {
        return curl_multi_add_handle(m_multi, static_cast<CURL*>(transfer->m_easy)) == CURLM_OK;
    }

    void remove(CurlTransfer* transfer) {
        curl_multi_remove_handle(m_multi, static_cast<CURL*>(transfer->m_easy));
        for (Watch* w : std::as_const(m_watches))
            if (w->owner == transfer) w->owner = nullptr;
    }

    void markDirty(CurlTransfer* transfer) { m_dirty.append(transfer); }

private:
    // One socket libcurl wants watched, and the transfer that reads on it.
    struct Watch {
        std::unique_ptr<QSocketNotifier> read, write;
        QPointer<CurlTransfer> owner;
    };

    CurlMulti() {
        static std::once_flag once;
        std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
        m_multi = curl_multi_init();
        curl_multi_setopt(m_multi, CURLMOPT_SOCKETFUNCTION, &CurlMulti::onSocketChange);
        curl_multi_setopt(m_multi, CURLMOPT_SOCKETDATA, this);
        curl_multi_setopt(m_multi, CURLMOPT_TIMERFUNCTION, &CurlMulti::onTimerChange);
        curl_multi_setopt(m_multi, CURLMOPT_TIMERDATA, this);
        // One transfer a connection: a socket's readiness then tells whose bytes arrived.
        curl_multi_setopt(m_multi, CURLMOPT_PIPELINING, long(CURLPIPE_NOTHING));
        m_timer.setSingleShot(true);
        connect(&m_timer, &QTimer::timeout, this, [this] { act(CURL_SOCKET_TIMEOUT, 0); });
    }

    static int onSocketChange(CURL* easy, curl_socket_t socket, int what, void* self, void* watchPtr) {
        auto* multi = static_cast<CurlMulti*>(self);
        auto* watch = static_cast<Watch*>(watchPtr);
        if (what == CURL_POLL_REMOVE) {
            if (watch) multi->drop(socket, watch);
            return 0;
        }
        if (!watch) {
            watch = new Watch;
            multi->m_watches.insert(socket, watch);
            curl_multi_assign(multi->m_multi, socket, watch);
        }
        char* owner = nullptr;
        curl_easy_getinfo(easy, CURLINFO_PRIVATE, &owner);
        watch->owner = reinterpret_cast<CurlTransfer*>(owner);
        multi->watch(socket, watch->read, QSocketNotifier::Read, what == CURL_POLL_IN || what == CURL_POLL_INOUT);
        multi->watch(socket, watch->write, QSocketNotifier::Write,
                     what == CURL_POLL_OUT || what == CURL_POLL_INOUT);
        return 0;
    }

    void watch(curl_socket_t socket, std::unique_ptr<QSocketNotifier>& notifier, QSocketNotifier::Type type,
               bool on) {
        if (!on) {
            if (notifier) notifier->setEnabled(false);
            return;
        }
        if (!notifier) {
            notifier = std::make_unique<QSocketNotifier>(qintptr(socket), type);
            const int flag = type == QSocketNotifier::Read ? CURL_CSELECT_IN : CURL_CSELECT_OUT;
            connect(notifier.get(), &QSocketNotifier::activated, this, [this, socket, flag] {
                if (flag == CURL_CSELECT_IN)
                    if (Watch* w = m_watches.value(socket); w && w->owner) w->owner->noteActivity();
                act(socket, flag);
            });
        }
        notifier->setEnabled(true);
    }

    void drop(curl_socket_t socket, Watch* watch) {
        m_watches.remove(socket);
        // This may run inside one of the watch's own notifiers: let them go once it returned.
        for (auto* n : {watch->read.release(), watch->write.release()})
            if (n) {
                n->setEnabled(false);
                if (QCoreApplication::instance())
                    n->deleteLater();
                else
                    delete n;
            }
        delete watch;
    }

    static int onTimerChange(CURLM*, long ms, void* self) {
        auto* multi = static_cast<CurlMulti*>(self);
        if (ms < 0)
            multi->m_timer.stop();
        else
            multi->m_timer.start(int(std::min<long>(ms, 1 << 30)));
        return 0;
    }

    void act(curl_socket_t socket, int flags) {
        int running = 0;
        curl_multi_socket_action(m_multi, socket, flags, &running);
        // What the transfers took in is told now, outside libcurl, and before their ends.
        const QList<QPointer<CurlTransfer>> dirty = std::exchange(m_dirty, {});
        for (const QPointer<CurlTransfer>& t : dirty)
            if (t && std::exchange(t->m_dirty, false)) t->delivered();
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(m_multi, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            char* owner = nullptr;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &owner);
            auto* transfer = reinterpret_cast<CurlTransfer*>(owner);
            // Whether the page's own (2xx) head came is the transfer's to tell.
            transfer->finish(msg->data.result == CURLE_OK);  // may end or start other transfers: read the next message anew
        }
    }

    CURLM* m_multi = nullptr;
    QTimer m_timer;
    QHash<curl_socket_t, Watch*> m_watches;
    QList<QPointer<CurlTransfer>> m_dirty;
};

namespace {
// The proxy the system names for this address (on Windows its own settings), else none.
// Asking costs about as much as reading a small picture from a near server, so the answer for
// a host is kept for a few seconds: a save run asks once, not once a picture.
QNetworkProxy systemProxyFor(const QUrl& url) {
    struct Answer {
        QString origin;
        QNetworkProxy proxy;
        QDeadlineTimer fresh;
    };
    thread_local Answer last;
    const QString origin = url.scheme() + QLatin1Char(' ') + url.host() + QLatin1Char(' ') +
                           QString::number(url.port(-1));
    if (last.origin != origin || last.fresh.hasExpired()) {
        last.proxy = QNetworkProxyFactory::systemProxyForQuery(QNetworkProxyQuery(url)).value(0);
        last.origin = origin;
        last.fresh.setRemainingTime(5000);
    }
    return last.proxy;
}

QByteArray proxyFor(const QUrl& url, QByteArray* user, QByteArray* password) {
    const QNetworkProxy proxy = systemProxyFor(url);
    QUrl address;
    switch (proxy.type()) {
        case QNetworkProxy::HttpProxy:
        case QNetworkProxy::HttpCachingProxy:
            address.setScheme(QStringLiteral("http"));
            break;
        case QNetworkProxy::Socks5Proxy:
            address.setScheme(QStringLiteral("socks5h"));  // names resolved by the proxy
            break;
        default:
            return {};  // "" tells libcurl to use none, whatever its environment says
    }
    address.setHost(proxy.hostName());
    address.setPort(proxy.port());
    *user = proxy.user().toUtf8();
    *password = proxy.password().toUtf8();
    return address.toEncoded();
}
}  // namespace

CurlTransfer::CurlTransfer()
    : m_decoder([this](const char* data, qsizetype size) { return bodyReceived(data, size); }) {
    m_silence.setSingleShot(true);
    connect(&m_silence, &QTimer::timeout, this, [this] { finish(false); });
}

CurlTransfer::~CurlTransfer() { cancel(); }

bool CurlTransfer::begin(const Options& options) {
    CURL* easy = curl_easy_init();
    if (!easy) return false;
    m_easy = easy;
    const QByteArray url = options.url.toEncoded();
    curl_easy_setopt(easy, CURLOPT_URL, url.constData());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // As a browser: a redirect may go from http to https, never back.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR,
                     options.url.scheme() == QLatin1String("https") ? "https" : "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 50L);
    curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
    // Asked for only what onBody decodes itself.
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, ContentDecoder::accepted);
    curl_easy_setopt(easy, CURLOPT_HTTP_CONTENT_DECODING, 0L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, long(options.deadlineMs));
#ifdef Q_OS_WIN
    curl_easy_setopt(easy, CURLOPT_SSL_OPTIONS, long(CURLSSLOPT_NATIVE_CA));
#endif
    QByteArray proxyUser, proxyPassword;
    const QByteArray proxy = proxyFor(options.url, &proxyUser, &proxyPassword);
    curl_easy_setopt(easy, CURLOPT_PROXY, proxy.constData());
    curl_easy_setopt(easy, CURLOPT_NOPROXY, "");  // the system's exceptions are in its answer
    if (!proxyUser.isEmpty()) {
        curl_easy_setopt(easy, CURLOPT_PROXYUSERNAME, proxyUser.constData());
        curl_easy_setopt(easy, CURLOPT_PROXYPASSWORD, proxyPassword.constData());
    }
    if (!options.userName.isEmpty() && !options.password.isEmpty()) {
        const QByteArray name = options.userName.toUtf8(), password = options.password.toUtf8();
        curl_easy_setopt(easy, CURLOPT_USERNAME, name.constData());
        curl_easy_setopt(easy, CURLOPT_PASSWORD, password.constData());
        // Only when the server asks.
        curl_easy_setopt(easy, CURLOPT_HTTPAUTH, long(CURLAUTH_BASIC | CURLAUTH_DIGEST));
    }
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &CurlTransfer::onHeaderLine);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &CurlTransfer::onBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);

    m_silence.setInterval(options.silenceMs);
    if (!CurlMulti::current().add(this)) {
        curl_easy_cleanup(easy);
        m_easy = nullptr;
        return false;
    }
    m_silence.start();
    return true;
}

void CurlTransfer::cancel() {
    if (!m_easy) return;
    m_silence.stop();
    CurlMulti::current().remove(this);
    curl_easy_cleanup(static_cast<CURL*>(m_easy));
    m_easy = nullptr;
}

void CurlTransfer::finish(bool ok) {
    cancel();
    const QPointer<CurlTransfer> alive(this);
    if (std::exchange(m_dirty, false)) delivered();
    if (alive) ended(ok && m_head && !m_refused && m_decoder.ended());
}

void CurlTransfer::noteActivity() {
    if (m_easy) m_silence.start();
}

void CurlTransfer::markDirty() {
    if (std::exchange(m_dirty, true)) return;
    CurlMulti::current().markDirty(this);
}

namespace {
// An answer's header lines (each redirect and interim answer on its own) may take no more,
// whatever the libcurl in use allows.
constexpr qsizetype headerCapBytes = 256 * 1024;
}  // namespace

size_t CurlTransfer::onHeaderLine(char* data, size_t size, size_t count, void* self) {
    auto* t = static_cast<CurlTransfer*>(self);
    const size_t length = size * count;
    t->noteActivity();
    // Each answer (a redirect, an interim one, the last) begins with its status line.
    if (length >= 5 && qstrncmp(data, "HTTP/", 5) == 0) {
        t->m_head = false;
        t->m_headerBytes = 0;
    }
    t->m_headerBytes += qsizetype(length);
    if (t->m_headerBytes > headerCapBytes) {
        t->m_refused = true;
        return 0;
    }
    const bool blank = length <= 2 && (data[0] == '\r' || data[0] == '\n');
    if (!blank) return length;
    CURL* easy = static_cast<CURL*>(t->m_easy);
    Head head;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &head.status);
    if (head.status < 200 || head.status >= 300) return length;  // a redirect or an interim answer
    curl_off_t announced = -1;
    curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
    head.announcedLength = announced;
    const char* type = nullptr;
    curl_easy_getinfo(easy, CURLINFO_CONTENT_TYPE, &type);
    head.contentType = type;
    QList<QByteArray> encodings;
    curl_header* encoding = nullptr;
    for (size_t i = 0;
         curl_easy_header(easy, "Content-Encoding", i, CURLH_HEADER, -1, &encoding) == CURLHE_OK; ++i)
        encodings.append(encoding->value);
    if (!t->m_decoder.start(encodings)) {
        t->m_refused = true;
        return 0;
    }
    head.encoded = t->m_decoder.isEncoded();
    if (!t->headReceived(head)) {
        t->m_refused = true;
        return 0;
    }
    t->m_head = true;
    t->markDirty();
    return length;
}

size_t CurlTransfer::onBody(char* data, size_t size, size_t count, void* self) {
    auto* t = static_cast<CurlTransfer*>(self);
    const size_t length = size * count;
    t->noteActivity();
    if (!t->m_head) return length;  // the body of an answer that is not the page
    if (!t->m_decoder.decode(data, qsizetype(length))) {  // hands the decoded bytes to bodyReceived
        t->m_refused = true;
        return 0;
    }
    t->markDirty();
    return length;
}
