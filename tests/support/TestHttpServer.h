#pragma once

#include <QAbstractHttpServer>
#include <QHash>
#include <QHostAddress>
#include <QHttpServerResponder>
#include <QMutex>
#include <QSslConfiguration>
#include <QStringList>
#include <QTcpServer>
#include <memory>
#include <optional>
#include <vector>

// A local HTTP server on 127.0.0.1 (port chosen by the system) for the windows' fetches.
// Paths not set up explicitly are served from tests/pages/.
class TestHttpServer : public QAbstractHttpServer {
public:
    struct Reply {
        QByteArray body;
        QByteArray contentType = "text/html";
        int status = 200;
        int delayMs = 0;
        bool never = false;    // accept the request and never answer
        QString redirectTo{};  // answer 302 to this path or address
        // Hostile answers, written straight to the socket:
        int trickleMs = 0;            // one byte of the body every trickleMs
        bool endless = false;         // the body over and over, never ending
        qint64 claimedLength = -1;    // announced instead of the true length, then the line is closed
        bool chunked = false;         // chunked encoding, no length announced
        bool noLength = false;        // no length announced: the body ends when the line closes
        int extraHeaderLines = 0;     // this many more header lines before the body
        bool endlessHeaders = false;  // header lines that never end: no body ever comes
        int headerTrickleMs = 0;      // the header lines one byte every headerTrickleMs
        bool bareStatus = false;      // "HTTP/1.0 200 OK", not one header line, the body, the end
        QByteArray contentEncoding{};  // announced as is; the body is sent as given
        QByteArray brokenChunkSize{};  // chunked, and after the body's chunk this as the next size
        bool endlessChunkSize = false;  // chunked, and a size line of digits that never ends
        // A server that gave up a kept-alive connection while it lay idle: a request on a
        // connection that already carried one gets this, and the line is closed.
        QByteArray onReusedLine{};
        QByteArray whileIdle{};  // written on the line a moment after the answer, as it lies idle
    };

    // Answers that must fail whole, each with its name: bad chunk sizes, a short body, spoilt,
    // cut or unknown encodings, a compressed body that decodes to more than the cap of its type,
    // and too many header bytes.
    static QList<std::pair<QByteArray, Reply>> brokenAnswers(const QByteArray& contentType);
    // The bytes in the named content encoding ("gzip", "deflate", or "raw deflate": deflate
    // without its zlib wrapper), for answers that send them.
    static QByteArray encoded(const QByteArray& bytes, const QByteArray& encoding);

    // On 127.0.0.1, or the address and port given; port() is 0 when it could not listen there.
    // With a TLS configuration it speaks https.
    explicit TestHttpServer(const QHostAddress& address = QHostAddress(QHostAddress::LocalHost),
                            quint16 port = 0, const std::optional<QSslConfiguration>& tls = std::nullopt);

    quint16 port() const { return m_port; }
    // The full address of a path on this server ("/a/b?c=1" → http://127.0.0.1:port/a/b?c=1).
    QString url(const QString& pathAndQuery) const;

    void serve(const QString& path, const Reply& reply);
    void serve(const QString& path, const QByteArray& body, const QByteArray& contentType = "text/html");
    // A file of tests/pages/ under a path.
    void serveFile(const QString& path, const QString& pageFile, const QByteArray& contentType = "text/html");
    void clearRoutes();

    // The paths with their queries, in the order received, and each one's header lines.
    QStringList requests() const;
    QByteArray requestHeader(qsizetype request, const QByteArray& name) const;
    bool anyRequestHas(const QByteArray& headerName) const;
    void clearRequests();

    static QByteArray pageBytes(const QString& pageFile);

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    static void writeRaw(const Reply& reply, QTcpSocket* socket);

    quint16 m_port = 0;
    QString m_scheme, m_host;
    QHash<QString, Reply> m_routes;
    QStringList m_requests;
    QList<QList<QPair<QByteArray, QByteArray>>> m_headers;
    std::vector<std::unique_ptr<QHttpServerResponder>> m_held;
};

Q_DECLARE_METATYPE(TestHttpServer::Reply)

// Listens on 127.0.0.1, answers nothing and keeps what clients send, to see how they speak.
class SilentTcpServer : public QTcpServer {
public:
    SilentTcpServer();
    quint16 port() const { return serverPort(); }
    QByteArray received;
    int connections = 0;
};
