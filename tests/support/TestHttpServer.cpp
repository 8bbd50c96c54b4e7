#include "TestHttpServer.h"

#include <QFile>
#include <QHttpServerRequest>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include <algorithm>

TestHttpServer::TestHttpServer() { m_port = listen(QHostAddress::LocalHost, 0); }

QString TestHttpServer::url(const QString& pathAndQuery) const {
    return QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(pathAndQuery);
}

void TestHttpServer::serve(const QString& path, const Reply& reply) { m_routes.insert(path, reply); }

void TestHttpServer::serve(const QString& path, const QByteArray& body, const QByteArray& contentType) {
    Reply r;
    r.body = body;
    r.contentType = contentType;
    serve(path, r);
}

void TestHttpServer::serveFile(const QString& path, const QString& pageFile, const QByteArray& contentType) {
    serve(path, pageBytes(pageFile), contentType);
}

void TestHttpServer::clearRoutes() { m_routes.clear(); }

QStringList TestHttpServer::requests() const { return m_requests; }
void TestHttpServer::clearRequests() { m_requests.clear(); }

QByteArray TestHttpServer::pageBytes(const QString& pageFile) {
    QFile f(QStringLiteral(TEST_PAGES_DIR "/") + pageFile);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool TestHttpServer::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) {
    const QUrl u = request.url();
    const QString path = u.path();
    const QString withQuery = u.hasQuery() ? path + QLatin1Char('?') + u.query(QUrl::FullyEncoded) : path;
    m_requests << withQuery;

    Reply reply;
    if (m_routes.contains(withQuery)) {
        reply = m_routes.value(withQuery);
    } else if (m_routes.contains(path)) {
        reply = m_routes.value(path);
    } else {
        QFile f(QStringLiteral(TEST_PAGES_DIR) + path);
        if (path.contains(QLatin1String("..")) || !f.open(QIODevice::ReadOnly)) return false;
        reply.body = f.readAll();
    }

    if (reply.trickleMs > 0 || reply.endless || reply.claimedLength >= 0 || reply.chunked || reply.noLength ||
        reply.extraHeaderLines > 0 || reply.endlessHeaders) {
        writeRaw(reply, socket);
        return true;
    }
    auto responder = std::make_unique<QHttpServerResponder>(makeResponder(request, socket));
    if (reply.never) {
        m_held.push_back(std::move(responder));
        return true;
    }
    auto answer = [reply](QHttpServerResponder& r) {
        if (!reply.redirectTo.isEmpty()) {
            r.write(QByteArray(), {{"Location", reply.redirectTo.toUtf8()}},
                    QHttpServerResponder::StatusCode::Found);
            return;
        }
        r.write(reply.body, {{"Content-Type", reply.contentType}},
                static_cast<QHttpServerResponder::StatusCode>(reply.status));
    };
    if (reply.delayMs <= 0) {
        answer(*responder);
        return true;
    }
    auto held = std::shared_ptr<QHttpServerResponder>(responder.release());
    // The client may have given up by then, and its socket be gone.
    QTimer::singleShot(reply.delayMs, this, [held, answer, client = QPointer<QTcpSocket>(socket)] {
        if (client && client->state() == QAbstractSocket::ConnectedState) answer(*held);
    });
    return true;
}

void TestHttpServer::writeRaw(const Reply& reply, QTcpSocket* socket) {
    QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: " + reply.contentType + "\r\nConnection: close\r\n";
    if (reply.chunked)
        head += "Transfer-Encoding: chunked\r\n";
    else if (reply.claimedLength >= 0)
        head += "Content-Length: " + QByteArray::number(reply.claimedLength) + "\r\n";
    else if (!reply.endless && !reply.noLength)
        head += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
    for (int i = 0; i < reply.extraHeaderLines; ++i) head += "X-Filler-" + QByteArray::number(i) + ": f\r\n";
    socket->write(reply.endlessHeaders ? head : head + "\r\n");

    const QByteArray body = reply.body.isEmpty() && reply.endless ? QByteArray(65536, 'x') : reply.body;
    auto sent = std::make_shared<qint64>(0);
    auto piece = [reply, body, sent]() -> QByteArray {
        if (reply.endlessHeaders) {
            // Faster than a client that reads header lines byte by byte can take them.
            QByteArray lines;
            for (int i = 0; i < 1000; ++i) lines += "X-More-" + QByteArray::number((*sent)++) + ": m\r\n";
            return lines;
        }
        if (!reply.endless && *sent >= body.size()) return {};
        const qint64 at = *sent % body.size();
        const QByteArray p = body.mid(at, reply.trickleMs > 0 ? 1 : body.size() - at);
        *sent += p.size();
        return reply.chunked ? QByteArray::number(p.size(), 16) + "\r\n" + p + "\r\n" : p;
    };
    auto* pump = new QTimer(socket);
    // Never a zero interval: a pump that is always due would crowd out the client's events.
    pump->setInterval(std::max(1, reply.trickleMs));
    // A client that gave up must not leave a pump spinning on a dead line.
    connect(socket, &QTcpSocket::disconnected, pump, &QTimer::stop);
    connect(socket, &QTcpSocket::errorOccurred, pump, &QTimer::stop);
    connect(pump, &QTimer::timeout, socket, [socket, pump, piece, chunked = reply.chunked] {
        if (socket->state() != QAbstractSocket::ConnectedState) {
            pump->stop();
            return;
        }
        if (socket->bytesToWrite() > (1 << 20)) return;  // let the client catch up
        const QByteArray p = piece();
        if (!p.isEmpty()) {
            socket->write(p);
            return;
        }
        pump->stop();
        if (chunked) socket->write("0\r\n\r\n");
        socket->disconnectFromHost();
    });
    pump->start();
}

void TestHttpServer::missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) {
    makeResponder(request, socket).write(QHttpServerResponder::StatusCode::NotFound);
}

SilentTcpServer::SilentTcpServer() {
    listen(QHostAddress::LocalHost, 0);
    connect(this, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = nextPendingConnection())
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { received += socket->readAll(); });
    });
}
