#pragma once

#include <QByteArray>
#include <QString>

class QUrl;

// Blocking GET as the windows use it: the whole body, or empty on any failure.
// Only http and https addresses are fetched.
// While waiting, network events run but user input does not, so the window cannot
// be used half-way through a fetch.
namespace Http {

QByteArray get(const QString& url);
// The body decoded to text: the charset the response declares (Content-Type, then
// <meta charset>), else GBK, the marketplace's own encoding.
QString getText(const QString& url);

// Bytes to text as above; contentType may be empty.
QString decodePage(const QByteArray& body, const QByteArray& contentType = {});

// Tests keep every fetch on this machine: other hosts then give an empty body at once.
void setLoopbackOnly(bool loopbackOnly);

// The transfer time-out, so a dead host cannot hang a window.
int timeoutMs();
void setTimeoutMs(int ms);

}  // namespace Http
