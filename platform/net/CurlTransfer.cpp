#include "platform/net/CurlTransfer.h"

#include <curl/curl.h>

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QSocketNotifier>
#include <memory>
#include <optional>

#include "platform/net/Session.h"

// The transfers of one thread share one libcurl multi handle (and so its connections),
// woken by socket notifiers and a timer of that thread's event loop.
class CurlMulti : public QObject {
public:
    static CurlMulti& current() {
        if (!s_current) s_current.reset(new CurlMulti);
        return *s_current;
    }

    static void end() {
        if (!s_current) return;
        for (CurlTransfer* t : QSet<CurlTransfer*>(s_current->m_transfers)) t->cancel();
        s_current.reset();
    }

    ~CurlMulti() override {
        curl_multi_cleanup(m_multi);
        for (Watch* w : std::as_const(m_watches)) delete w;
    }

    bool add(CurlTransfer* transfer) {
        if (curl_multi_add_handle(m_multi, static_cast<CURL*>(transfer->m_easy)) != CURLM_OK) return false;
        m_transfers.insert(transfer);
        return true;
    }

    void remove(CurlTransfer* transfer) {
        curl_multi_remove_handle(m_multi, static_cast<CURL*>(transfer->m_easy));
        m_transfers.remove(transfer);
        for (Watch* w : std::as_const(m_watches))
            if (w->owner == transfer) w->owner = nullptr;
    }

    void tell(CurlTransfer* transfer) { m_toTell.append(transfer); }

private:
    // One socket libcurl wants watched, and the transfer that reads on it.
    struct Watch {
        std::unique_ptr<QSocketNotifier> read, write;
        QPointer<CurlTransfer> owner;
    };

    CurlMulti() {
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
        multi->watch(socket, watch->read, QSocketNotifier::Read,
                     what == CURL_POLL_IN || what == CURL_POLL_INOUT);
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
        const QList<QPointer<CurlTransfer>> toTell = std::exchange(m_toTell, {});
        for (const QPointer<CurlTransfer>& t : toTell)
            if (t && std::exchange(t->m_news, false)) t->delivered();
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(m_multi, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            char* owner = nullptr;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &owner);
            auto* transfer = reinterpret_cast<CurlTransfer*>(owner);
            // Whether the page's own (2xx) head came, or a redirect, is the transfer's to tell.
            transfer->done(msg->data.result);  // may end or start other transfers: read the next message anew
        }
    }

    static thread_local std::unique_ptr<CurlMulti> s_current;
    CURLM* m_multi = nullptr;
    QSet<CurlTransfer*> m_transfers;
    QTimer m_timer;
    QHash<curl_socket_t, Watch*> m_watches;
    QList<QPointer<CurlTransfer>> m_toTell;  // transfers with news for delivered()
};

thread_local std::unique_ptr<CurlMulti> CurlMulti::s_current;

CurlTransfer::CurlTransfer()
    : m_decoder([this](const char* data, qsizetype size) {
          if (bodyReceived(data, size)) return true;
          m_refusal = "the body was more than its cap, or could not be kept";
          return false;
      }) {
    static_assert(sizeof(m_error) >= CURL_ERROR_SIZE);
    m_silence.setSingleShot(true);
    connect(&m_silence, &QTimer::timeout, this, [this] { fail("no byte within the silence time-out"); });
}

CurlTransfer::~CurlTransfer() { release(); }

bool CurlTransfer::start(const Options& options) {
    m_options = options;
    m_deadline = QDeadlineTimer(options.deadlineMs);
    m_hops = 0;
    m_afterHttps = false;
    m_head = m_refused = false;
    m_refusal = nullptr;
    m_location.clear();
    CURL* easy = curl_easy_init();
    if (!easy) return false;
    m_easy = easy;
    curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, m_error);
    curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
    // Asked for only what onBody decodes itself.
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, ContentDecoder::accepted);
    curl_easy_setopt(easy, CURLOPT_HTTP_CONTENT_DECODING, 0L);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &CurlTransfer::onHeaderLine);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &CurlTransfer::onBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    m_silence.setInterval(options.silenceMs);
    if (ask(options.url, false)) return true;
    curl_easy_cleanup(easy);
    m_easy = nullptr;
    return false;
}

// Asks for one hop on the transfer's handle, once the session's policy allowed it.
bool CurlTransfer::ask(const QUrl& hop, bool fresh) {
    m_hop = hop;
    if (const QString refusal = Session::refusal(hop, m_afterHttps); !refusal.isEmpty()) {
        // The first address is the caller's to refuse quietly (only tests' loopback guard
        // refuses one the address rule took); a redirect is the server's doing.
        if (m_hops > 0) Session::logFailure("GET " + Session::forLog(hop) + " refused: " + refusal.toUtf8());
        return false;
    }
    m_afterHttps = m_afterHttps || hop.scheme() == QLatin1String("https");
    m_fresh = fresh;
    m_head = false;
    m_location.clear();
    m_error[0] = 0;
    CURL* easy = static_cast<CURL*>(m_easy);
    Session::prepareHop(easy, hop);
    curl_easy_setopt(easy, CURLOPT_FRESH_CONNECT, long(fresh));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, long(std::max<qint64>(1, m_deadline.remainingTime())));
    const QUrl& first = m_options.url;
    const bool sameOrigin =
        hop.scheme() == first.scheme() && hop.host() == first.host() && hop.port(-1) == first.port(-1);
    if (sameOrigin && !m_options.userName.isEmpty() && !m_options.password.isEmpty()) {
        const QByteArray name = m_options.userName.toUtf8(), password = m_options.password.toUtf8();
        curl_easy_setopt(easy, CURLOPT_USERNAME, name.constData());
        curl_easy_setopt(easy, CURLOPT_PASSWORD, password.constData());
        // Only when the server asks.
        curl_easy_setopt(easy, CURLOPT_HTTPAUTH, long(CURLAUTH_BASIC | CURLAUTH_DIGEST));
    } else {
        curl_easy_setopt(easy, CURLOPT_USERNAME, nullptr);
        curl_easy_setopt(easy, CURLOPT_PASSWORD, nullptr);
        curl_easy_setopt(easy, CURLOPT_HTTPAUTH, long(CURLAUTH_BASIC));
    }
    if (!CurlMulti::current().add(this)) return false;
    m_silence.start();
    return true;
}

void CurlTransfer::cancel() { release(); }

void CurlTransfer::release() {
    if (!m_easy) return;
    m_silence.stop();
    CurlMulti::current().remove(this);
    curl_easy_cleanup(static_cast<CURL*>(m_easy));
    m_easy = nullptr;
}

void CurlTransfer::endAll() { CurlMulti::end(); }

void CurlTransfer::done(int result) {
    CURL* easy = static_cast<CURL*>(m_easy);
    CurlMulti::current().remove(this);
    if (!m_location.isEmpty()) {
        const std::optional<QUrl> next = Session::redirectTarget(m_hop, m_location);
        if (!next) return fail("a redirect to an address the address rule refuses");
        if (++m_hops > 50) return fail("more than 50 redirects");
        if (!ask(*next, false)) return finish(false);  // told by ask()
        return;
    }
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    if (result != CURLE_OK && !m_head && !m_refused && !m_fresh) {
        // A kept-alive connection the server had given up while it lay idle: it answers 408 or
        // with stray bytes. Browsers ask once more on a fresh connection; so do we.
        long connects = -1;
        curl_easy_getinfo(easy, CURLINFO_NUM_CONNECTS, &connects);
        const bool dead = status == 408 || result == CURLE_GOT_NOTHING || result == CURLE_RECV_ERROR ||
                          result == CURLE_SEND_ERROR || result == CURLE_WEIRD_SERVER_REPLY ||
                          result == CURLE_UNSUPPORTED_PROTOCOL;
        if (connects == 0 && dead) {
            if (!ask(m_hop, true)) finish(false);
            return;
        }
    }
    if (result == CURLE_OK && m_head && !m_refused) {
        if (!m_decoder.ended()) return fail("the compressed body ended before its stream did");
        return finish(true);
    }
    if (m_refused)
        fail(m_refusal ? m_refusal : "the answer was more than its cap, or could not be kept");
    else if (result == CURLE_OK && !m_head)
        fail("no answer with a body");  // a redirect without a Location, or an interim answer only
    else
        fail(m_error[0] ? m_error : curl_easy_strerror(CURLcode(result)));
}

void CurlTransfer::fail(const char* why) {
    long status = 0;
    if (m_easy) curl_easy_getinfo(static_cast<CURL*>(m_easy), CURLINFO_RESPONSE_CODE, &status);
    Session::logFailure("GET " + Session::forLog(m_hop) + " failed: " + why + " (HTTP status " +
                        QByteArray::number(qint64(status)) + ')');
    finish(false);
}

void CurlTransfer::finish(bool ok) {
    release();
    const QPointer<CurlTransfer> alive(this);
    if (std::exchange(m_news, false)) delivered();
    if (alive) ended(ok);  // done() said ok only for a whole body
}

void CurlTransfer::noteActivity() {
    if (m_easy) m_silence.start();
}

void CurlTransfer::noteNews() {
    if (std::exchange(m_news, true)) return;
    CurlMulti::current().tell(this);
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
        t->m_refusal = "more header bytes than an answer may have";
        return 0;
    }
    const bool blank = length <= 2 && (data[0] == '\r' || data[0] == '\n');
    if (!blank) return length;
    CURL* easy = static_cast<CURL*>(t->m_easy);
    Head head;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &head.status);
    if (head.status >= 300 && head.status < 400 && head.status != 304 && head.status != 305) {
        curl_header* location = nullptr;
        if (curl_easy_header(easy, "Location", 0, CURLH_HEADER, -1, &location) == CURLHE_OK &&
            *location->value) {
            t->m_location = location->value;
            return 0;  // the next hop is the transfer's to check; this answer's body is not read
        }
    }
    if (head.status < 200 || head.status >= 300) return length;  // an interim answer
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
        t->m_refusal = "a content encoding that is not read here";
        return 0;
    }
    head.encoded = t->m_decoder.isEncoded();
    if (!t->headReceived(head)) {
        t->m_refused = true;
        return 0;
    }
    t->m_head = true;
    t->noteNews();
    return length;
}

size_t CurlTransfer::onBody(char* data, size_t size, size_t count, void* self) {
    auto* t = static_cast<CurlTransfer*>(self);
    const size_t length = size * count;
    t->noteActivity();
    if (!t->m_head) return length;                        // the body of an answer that is not the page
    if (!t->m_decoder.decode(data, qsizetype(length))) {  // hands the decoded bytes to bodyReceived
        t->m_refused = true;
        if (!t->m_refusal) t->m_refusal = "a compressed body that does not decode";
        return 0;
    }
    t->noteNews();
    return length;
}
