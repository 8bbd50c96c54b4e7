#pragma once

#include <QByteArray>
#include <QString>

// Blocking GET as the windows use it: the whole body, or empty on any failure.
// Only web addresses (WebAddress::parse) are fetched.
// The handler waits in the program's one wait (Wait.h): no click or key reaches the windows
// half-way through a fetch, and 取消 or closing the window ends it at once.
namespace Http {

// Larger answers are failed fetches; the body is dropped as soon as it passes the cap. The cap
// counts decoded bytes, so a small compressed answer cannot fill memory either.
constexpr qint64 pageCapBytes = 32 * 1024 * 1024;
constexpr qint64 pictureCapBytes = 16 * 1024 * 1024;  // answers labelled image/*, and downloads

QByteArray get(const QString& url);
// The body decoded to text: the charset the response declares (Content-Type, then
// <meta charset>), else GBK, the marketplace's own encoding.
QString getText(const QString& url);

// For callers that must tell a failed fetch from an empty page.
struct Result {
    bool ok = false;
    QByteArray body;  // empty unless ok
    QByteArray contentType;
    QString text() const;  // the body decoded as getText does
};
Result fetch(const QString& url);

// Bytes to text as above; contentType may be empty.
QString decodePage(const QByteArray& body, const QByteArray& contentType = {});

// Tests keep every fetch and download on this machine, on every redirect hop: other hosts
// then fail at once.
void setLoopbackOnly(bool loopbackOnly);

// The silence time-out, so a dead host cannot hang a window.
int silenceMs();
void setSilenceMs(int ms);
// The whole fetch may take no longer than this, so a trickling server cannot hang it either.
int deadlineMs();
void setDeadlineMs(int ms);

}  // namespace Http
