#include "platform/net/Http.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <QUrl>
#include <functional>
#include <optional>

#include "platform/net/CurlTransfer.h"
#include "platform/net/Session.h"
#include "platform/net/Wait.h"
#include "platform/net/WebAddress.h"

namespace Http {
namespace {
int silence = 20000;
int deadline = 30000;

QByteArray charsetOf(const QByteArray& contentType) {
    static const QRegularExpression re(QStringLiteral("charset\\s*=\\s*[\"']?([A-Za-z0-9_\\-]+)"),
                                       QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(QString::fromLatin1(contentType));
    return m.hasMatch() ? m.captured(1).toLatin1().toLower() : QByteArray();
}

qint64 capFor(const QByteArray& contentType) {
    return contentType.trimmed().toLower().startsWith("image/") ? pictureCapBytes : pageCapBytes;
}

// One page read into memory; the caller waits in its own event loop.
class PageTransfer : public CurlTransfer {
public:
    bool start(const QUrl& url) {
        Options options;
        options.url = url;
        options.silenceMs = silence;
        options.deadlineMs = deadline;
        return CurlTransfer::start(options);
    }

    Result result;
    std::function<void()> onEnd;

private:
    bool headReceived(const Head& head) override {
        m_cap = capFor(head.contentType);
        result.contentType = head.contentType;
        // A compressed answer announces its compressed size; its decoded bytes are counted below.
        if (head.encoded) return true;
        if (head.announcedLength > m_cap) return false;
        if (head.announcedLength > 0) result.body.reserve(head.announcedLength);
        return true;
    }
    bool bodyReceived(const char* data, qsizetype size) override {
        if (result.body.size() + size > m_cap) return false;
        result.body.append(data, size);
        return true;
    }
    void ended(bool ok) override {
        result.ok = ok;
        if (!ok) result = {};
        if (onEnd) onEnd();
    }

    qint64 m_cap = pageCapBytes;
};
}  // namespace

Result fetch(const QString& address) {
    // Addresses come from pages and users: only web addresses are fetched, never local files.
    const std::optional<QUrl> url = WebAddress::parse(address);
    if (!url) return {};
    Wait::Read wait(url->host());
    if (wait.ended()) return {};
    PageTransfer transfer;
    transfer.onEnd = [&wait] { wait.finish(); };
    if (!transfer.start(*url)) return {};
    // Ended by 取消, a close or the program quitting: the transfer goes at once, not at its
    // time-out, and what came of the body by then is no page.
    if (transfer.isRunning() && !wait.exec()) {
        transfer.cancel();
        return {};
    }
    return std::move(transfer.result);
}

QString Result::text() const { return decodePage(body, contentType); }

QString decodePage(const QByteArray& body, const QByteArray& contentType) {
    QByteArray charset = charsetOf(contentType);
    if (charset.isEmpty()) charset = charsetOf(body.left(4096));
    // Pages labelled gbk carry GB18030 bytes; decode with the superset as browsers do.
    if (charset.isEmpty() || charset == "gbk" || charset == "gb2312" || charset == "gb18030" ||
        charset == "x-gbk")
        charset = "GB18030";
    QStringDecoder decoder(charset.constData());
    if (!decoder.isValid()) decoder = QStringDecoder("GB18030");
    if (!decoder.isValid()) return QString::fromUtf8(body);
    return decoder.decode(body);
}

QByteArray get(const QString& url) { return fetch(url).body; }

QString getText(const QString& url) { return fetch(url).text(); }

void setLoopbackOnly(bool only) { Session::setLoopbackOnly(only); }

int silenceMs() { return silence; }
void setSilenceMs(int ms) { silence = ms; }
int deadlineMs() { return deadline; }
void setDeadlineMs(int ms) { deadline = ms; }

}  // namespace Http
