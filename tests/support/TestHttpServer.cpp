/*
 * Answers requests from a table of routes, falling back to page files on disk, and logs each
 * request's address and headers in two lists that grow in step. handleRequest() finds the reply
 * and then either writes raw bytes to the socket, answers through a responder at once or later, or
 * keeps the responder without answering. writeRaw() sends malformed, slow or endless responses
 * piece by piece from a timer. brokenAnswers() builds a set of such replies, with encoded()
 * compressing their bodies. SilentTcpServer stands apart and merely collects what clients send.
 */
#include "TestHttpServer.h"

#include <QFile>
#include <QHttpServerRequest>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include <zlib.h>

#include <algorithm>

TestHttpServer::TestHttpServer(const QHostAddress& address, quint16 port,
                               const std::optional<QSslConfiguration>& tls)
    : m_scheme(tls ? QStringLiteral("https") : QStringLiteral("http")), m_host(address.toString()) {
    // TLS is set up before listening, so the first connection is already an encrypted one.
    if (tls) sslSetup(*tls);
    // listen() returns the port it got, which is how url() learns the number when port 0 let the
    // system choose.
    m_port = listen(address, port);
}

QString TestHttpServer::url(const QString& pathAndQuery) const {
    // The path goes in last, so percent escapes in it, such as %20, are not taken for place
    // markers by a later arg().
    return QStringLiteral("%1://%2:%3%4").arg(m_scheme, m_host).arg(m_port).arg(pathAndQuery);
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

QByteArray TestHttpServer::requestHeader(qsizetype request, const QByteArray& name) const {
    // value() gives an empty list for an index outside the log, so such a request yields the same
    // null result as a header that was not sent.
    for (const auto& [key, value] : m_headers.value(request))
        if (key.compare(name, Qt::CaseInsensitive) == 0) return value;
    return {};
}

bool TestHttpServer::anyRequestHas(const QByteArray& headerName) const {
    for (qsizetype i = 0; i < m_headers.size(); ++i)
        if (!requestHeader(i, headerName).isNull()) return true;
    return false;
}

void TestHttpServer::clearRequests() {
    m_requests.clear();
    m_headers.clear();
}

QByteArray TestHttpServer::pageBytes(const QString& pageFile) {
    QFile f(QStringLiteral(TEST_PAGES_DIR "/") + pageFile);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool TestHttpServer::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) {
    const QUrl u = request.url();
    const QString path = u.path();
    // The query stays percent-encoded in the log and in the lookup, so routes and test
    // expectations must spell it that way, for example q=%E6%96%87.
    const QString withQuery = u.hasQuery() ? path + QLatin1Char('?') + u.query(QUrl::FullyEncoded) : path;
    m_requests << withQuery;
    m_headers << request.headers();
    // The count lives on the socket as a dynamic property. It is unset at first and reads as 0, so
    // the first request on a connection gets 1 and a reused connection gives 2 or more.
    const int onThisLine = socket->property("requests").toInt() + 1;
    socket->setProperty("requests", onThisLine);

    Reply reply;
    // A route that names the query wins over one for the path alone; with neither, the path is
    // looked up among the page files.
    if (m_routes.contains(withQuery)) {
        reply = m_routes.value(withQuery);
    } else if (m_routes.contains(path)) {
        reply = m_routes.value(path);
    } else {
        QFile f(QStringLiteral(TEST_PAGES_DIR) + path);
        // Returning false passes the request on to missingHandler(), which answers 404. The
        // request is in the log by then.
        if (path.contains(QLatin1String("..")) || !f.open(QIODevice::ReadOnly)) return false;
        reply.body = f.readAll();
    }

    if (onThisLine > 1 && !reply.onReusedLine.isEmpty()) {
        socket->write(reply.onReusedLine);
        socket->disconnectFromHost();
        return true;
    }
    // Once one of these fields is set, writeRaw() takes over, and status, delayMs, never and
    // redirectTo have no effect.
    if (reply.trickleMs > 0 || reply.endless || reply.claimedLength >= 0 || reply.chunked || reply.noLength ||
        reply.extraHeaderLines > 0 || reply.endlessHeaders || reply.headerTrickleMs > 0 || reply.bareStatus ||
        !reply.contentEncoding.isEmpty() || !reply.brokenChunkSize.isEmpty() || reply.endlessChunkSize) {
        writeRaw(reply, socket);
        return true;
    }
    auto responder = std::make_unique<QHttpServerResponder>(makeResponder(request, socket));
    if (reply.never) {
        // The responder is kept with the server, so the request stays open instead of ending with
        // this call.
        m_held.push_back(std::move(responder));
        return true;
    }
    // Captures the reply by value, since a delayed answer runs after this function's local is
    // gone.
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
        if (!reply.whileIdle.isEmpty())
            QTimer::singleShot(50, socket, [socket, bytes = reply.whileIdle] { socket->write(bytes); });
        return true;
    }
    // The responder can be moved but not copied; shared ownership lets the timer's lambda hold it
    // until the delay is over.
    auto held = std::shared_ptr<QHttpServerResponder>(responder.release());
    // The client may have given up by then, and its socket be gone.
    QTimer::singleShot(reply.delayMs, this, [held, answer, client = QPointer<QTcpSocket>(socket)] {
        if (client && client->state() == QAbstractSocket::ConnectedState) answer(*held);
    });
    return true;
}

void TestHttpServer::writeRaw(const Reply& reply, QTcpSocket* socket) {
    const bool chunked = reply.chunked || !reply.brokenChunkSize.isEmpty() || reply.endlessChunkSize;
    QByteArray head;
    if (reply.bareStatus) {
        head = "HTTP/1.0 200 OK\r\n";
    } else {
        head = "HTTP/1.1 200 OK\r\nContent-Type: " + reply.contentType + "\r\nConnection: close\r\n";
        // Chunked framing rules out a length. Otherwise a claimed length replaces the true one:
        // claimedLength 5000 with a 27-byte body announces 5000, sends 27 and closes.
        if (chunked)
            head += "Transfer-Encoding: chunked\r\n";
        else if (reply.claimedLength >= 0)
            head += "Content-Length: " + QByteArray::number(reply.claimedLength) + "\r\n";
        else if (!reply.endless && !reply.noLength)
            head += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
        if (!reply.contentEncoding.isEmpty()) head += "Content-Encoding: " + reply.contentEncoding + "\r\n";
        for (int i = 0; i < reply.extraHeaderLines; ++i)
            head += "X-Filler-" + QByteArray::number(i) + ": f\r\n";
    }
    if (!reply.endlessHeaders) head += "\r\n";

    // An endless reply without a body gets filler. This also keeps the remainder taken in piece()
    // from dividing by zero.
    const QByteArray body = reply.body.isEmpty() && reply.endless ? QByteArray(65536, 'x') : reply.body;
    // Shared pointers, because the timer's lambda holds its own copy of piece and progress must
    // outlast each call.
    auto sent = std::make_shared<qint64>(0);
    auto headLeft = std::make_shared<QByteArray>(head);
    // Gives the next bytes to send: the head first, then the body. An empty result means that all
    // has been sent.
    auto piece = [reply, body, sent, headLeft, chunked]() -> QByteArray {
        if (!headLeft->isEmpty()) {
            const QByteArray p = headLeft->left(reply.headerTrickleMs > 0 ? 1 : headLeft->size());
            headLeft->remove(0, p.size());
            return p;
        }
        if (reply.endlessHeaders) {
            // Faster than a client that reads header lines byte by byte can take them.
            QByteArray lines;
            for (int i = 0; i < 1000; ++i) lines += "X-More-" + QByteArray::number((*sent)++) + ": m\r\n";
            return lines;
        }
        if (reply.endlessChunkSize) return QByteArray(65536, '0');
        if (!reply.endless && *sent >= body.size()) return {};
        // Wraps round for endless bodies: with 27 bytes and 28 sent, the next piece starts at
        // offset 1.
        const qint64 at = *sent % body.size();
        const QByteArray p = body.mid(at, reply.trickleMs > 0 ? 1 : body.size() - at);
        *sent += p.size();
        // The size line is hexadecimal, so a 27-byte piece is framed by 1b.
        return chunked ? QByteArray::number(p.size(), 16) + "\r\n" + p + "\r\n" : p;
    };
    const QByteArray last = !reply.brokenChunkSize.isEmpty() ? reply.brokenChunkSize + "\r\nabc\r\n0\r\n\r\n"
                            : chunked                        ? QByteArray("0\r\n\r\n")
                                                             : QByteArray();
    // A child of the socket, so it is deleted along with the connection.
    auto* pump = new QTimer(socket);
    // Never a zero interval: a pump that is always due would crowd out the client's events.
    pump->setInterval(std::max(1, reply.headerTrickleMs > 0 ? reply.headerTrickleMs : reply.trickleMs));
    const int bodyInterval = std::max(1, reply.trickleMs);
    // A client that gave up must not leave a pump spinning on a dead line.
    connect(socket, &QTcpSocket::disconnected, pump, &QTimer::stop);
    connect(socket, &QTcpSocket::errorOccurred, pump, &QTimer::stop);
    connect(pump, &QTimer::timeout, socket, [socket, pump, piece, headLeft, last, bodyInterval] {
        if (socket->state() != QAbstractSocket::ConnectedState) {
            pump->stop();
            return;
        }
        if (socket->bytesToWrite() > (1 << 20)) return;  // let the client catch up
        const bool inHead = !headLeft->isEmpty();
        const QByteArray p = piece();
        // The head may trickle at a pace of its own; the body's pace starts once the last head
        // byte is taken.
        if (inHead && headLeft->isEmpty()) pump->setInterval(bodyInterval);
        if (!p.isEmpty()) {
            socket->write(p);
            return;
        }
        pump->stop();
        socket->write(last);
        socket->disconnectFromHost();
    });
    pump->start();
}

QList<std::pair<QByteArray, TestHttpServer::Reply>> TestHttpServer::brokenAnswers(const QByteArray& contentType) {
    QList<std::pair<QByteArray, Reply>> answers;
    // One Reply is reused for the whole list, so a field set for one case has to be reset before
    // the next that should not carry it.
    Reply r;
    r.contentType = contentType;
    r.body = "the first chunk of the body";
    for (const QByteArray& size : {QByteArray("zz"), QByteArray("-5"), QByteArray("1234567890123456789")}) {
        r.brokenChunkSize = size;
        answers.append({"chunk size " + size, r});
    }
    r.brokenChunkSize.clear();
    r.claimedLength = 5000;
    answers.append({"shorter than announced", r});
    r.claimedLength = -1;
    r.body = encoded(pageBytes("platform/utf8.html"), "deflate");
    // Four bytes are exchanged for four, so the length stays right and only the decoder can
    // notice.
    r.body.replace(r.body.size() / 2, 4, "\xff\xff\xff\xff");
    r.contentEncoding = "deflate";
    answers.append({"deflate spoilt", r});
    r.body = "not compressed at all";
    r.contentEncoding = "gzip";
    answers.append({"gzip that is none", r});
    r.body = "the body";
    r.contentEncoding = "x-unheard-of";
    answers.append({"encoding nobody decodes", r});
    // Sent with a Content-Length that matches what is sent: only the stream tells it is cut.
    const QByteArray page = pageBytes("platform/utf8.html").repeated(50);
    for (const QByteArray& encoding : {QByteArray("gzip"), QByteArray("deflate")}) {
        r.body = encoded(page, encoding);
        r.body.truncate(r.body.size() / 2);
        r.contentEncoding = encoding;
        answers.append({encoding + " cut short", r});
    }
    r.body = encoded(page.left(1000), "gzip") + encoded(page.mid(1000), "gzip");
    // Removes the second member's eight-byte trailer and four bytes of its data, while the first
    // member stays complete.
    r.body.chop(12);
    r.contentEncoding = "gzip";
    answers.append({"second gzip member cut short", r});
    r.body = "the body";
    r.contentEncoding.clear();
    // About 268 KiB of header lines: more than the 256 KiB the program takes, less than the
    // 300 KiB of Debian's libcurl.
    r.extraHeaderLines = 15000;
    answers.append({"header lines past 256 KiB", r});
    r.extraHeaderLines = 0;
    // Tens of megabytes in tens of kilobytes.
    const int decoded = contentType.startsWith("image/") ? 20 * 1000 * 1000 : 40 * 1000 * 1000;
    r.body = encoded(QByteArray(decoded, ' '), "gzip");
    r.contentEncoding = "gzip";
    answers.append({"decompression bomb", r});
    return answers;
}

QByteArray TestHttpServer::encoded(const QByteArray& bytes, const QByteArray& encoding) {
    z_stream z{};
    // zlib's window bits: 15 for the zlib format ("deflate" in HTTP), 15 + 16 for gzip, -15 for
    // the bare stream some servers send as "deflate".
    const int windowBits = encoding == "gzip" ? 31 : encoding == "raw deflate" ? -15 : 15;
    deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, windowBits, 9, Z_DEFAULT_STRATEGY);
    // deflateBound() gives the worst-case size, so a single deflate() call with Z_FINISH has room
    // to complete.
    QByteArray out(int(deflateBound(&z, uLong(bytes.size()))), Qt::Uninitialized);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.constData()));
    z.avail_in = uInt(bytes.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = uInt(out.size());
    deflate(&z, Z_FINISH);
    out.resize(int(z.total_out));
    deflateEnd(&z);
    return out;
}

void TestHttpServer::missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) {
    makeResponder(request, socket).write(QHttpServerResponder::StatusCode::NotFound);
}

SilentTcpServer::SilentTcpServer() {
    listen(QHostAddress::LocalHost, 0);
    connect(this, &QTcpServer::newConnection, this, [this] {
        // One signal may stand for several waiting connections, so the queue is emptied each time.
        while (QTcpSocket* socket = nextPendingConnection()) {
            ++connections;
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { received += socket->readAll(); });
        }
    });
}
