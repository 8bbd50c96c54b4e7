#pragma once

#include <QByteArray>
#include <QLoggingCategory>
#include <QString>
#include <QUrl>
#include <optional>

Q_DECLARE_LOGGING_CATEGORY(lcNet)  // "vantrelo.net": one line for each failed transfer

// The one policy of every transfer and every redirect hop, pages and pictures alike: who the
// program says it is, which addresses may be asked for, and through which proxy.
namespace Session {

// libcurl's global state, set up before anything else uses libcurl and released at the end:
// one of these lives in main(), around everything else.
class Library {
public:
    Library();
    ~Library();
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
};

// What the program's web views send too, so the marketplace sees one browser. Built from the
// web engine's version, without starting the engine.
const QByteArray& userAgent();
inline constexpr char acceptLanguage[] = "zh-CN,zh;q=0.9";

// Tests keep every transfer on this machine: any other host, on any hop, fails at once.
void setLoopbackOnly(bool loopbackOnly);

// Whether this hop may be asked for; empty when it may, else why not.
QString refusal(const QUrl& hop, bool afterHttps);

// Where a redirect's Location leads from the hop that sent it, read as browsers read it and
// under the WebAddress rule; nothing when the rule refuses it.
std::optional<QUrl> redirectTarget(const QUrl& from, const QByteArray& location);

// The options this hop's address asks for, set on a libcurl easy handle: the address, the
// identity, the proxy the system names for it.
void prepareHop(void* easy, const QUrl& hop);

// The address as a failure line shows it: without user name or password.
QByteArray forLog(const QUrl& url);

// One line of a failed transfer, under lcNet. The lines of a thread are written together, a
// quarter of a second after the first (and at the end): one write a failure, to a pipe, costs
// the thread more than the failed read itself.
void logFailure(QByteArray line);

}  // namespace Session
