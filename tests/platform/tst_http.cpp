#include <QElapsedTimer>
#include <QTcpServer>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <optional>

#include "ProcessLoad.h"
#include "TestHttpServer.h"
#include "TestMain.h"
#include "platform/net/Http.h"

class HttpTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() {
        Http::setTimeoutMs(20000);
        Http::setDeadlineMs(30000);
        server.clearRoutes();
        server.clearRequests();
    }

    void bodyReceived();
    void redirectFollowed();
    void errorStatusGivesEmptyBody();
    void localFilesAreNotRead_data();
    void localFilesAreNotRead();
    void deadHostsGiveEmptyBodyWithinTimeout_data();
    void deadHostsGiveEmptyBodyWithinTimeout();
    void decoding_data();
    void decoding();
    void hostileReplies_data();
    void hostileReplies();
    void failureToldFromEmptyPage();
    void protocolRelativeAddressGoesOverHttps();
    void lateAnswerToAClientThatLeft();
    void badAnswerSpoilsNothingAfterIt_data();
    void badAnswerSpoilsNothingAfterIt();
    void brokenBodyIsAFailure_data();
    void brokenBodyIsAFailure();
    void encodedBodyIsDecoded_data();
    void encodedBodyIsDecoded();
    void headsAsBrowsersReadThem_data();
    void headsAsBrowsersReadThem();
    void systemProxyIsUsed();
    void addressesAsBrowsersReadThem_data();
    void addressesAsBrowsersReadThem();
    // Last: it runs the application's own loop and quits it.
    void quittingMidReadGivesNoPartOfThePage();

private:
    TestHttpServer server;
};

void HttpTest::bodyReceived() {
    server.serve("/item.htm", "<p>hello</p>");
    QCOMPARE(Http::get(server.url("/item.htm?id=42")), QByteArray("<p>hello</p>"));
    QCOMPARE(server.requests(), QStringList{"/item.htm?id=42"});
}

void HttpTest::redirectFollowed() {
    TestHttpServer::Reply moved;
    moved.redirectTo = server.url("/new");
    server.serve("/old", moved);
    server.serve("/new", "arrived");
    QCOMPARE(Http::get(server.url("/old")), QByteArray("arrived"));
    // Only to web addresses, and not for ever.
    moved.redirectTo = QUrl::fromLocalFile(QStringLiteral(TEST_PAGES_DIR "/platform/utf8.html")).toString();
    server.serve("/to-file", moved);
    QVERIFY(!Http::fetch(server.url("/to-file")).ok);
    SilentTcpServer ftp;
    moved.redirectTo = QStringLiteral("ftp://127.0.0.1:%1/a.jpg").arg(ftp.port());
    server.serve("/to-ftp", moved);
    QVERIFY(!Http::fetch(server.url("/to-ftp")).ok);
    QCOMPARE(ftp.connections, 0);
    moved.redirectTo = server.url("/loop");
    server.serve("/loop", moved);
    QVERIFY(!Http::fetch(server.url("/loop")).ok);
}

void HttpTest::errorStatusGivesEmptyBody() {
    TestHttpServer::Reply broken;
    broken.status = 500;
    broken.body = "error page";
    server.serve("/broken", broken);
    QCOMPARE(Http::get(server.url("/broken")), QByteArray());
    QCOMPARE(Http::get(server.url("/missing")), QByteArray());
    QCOMPARE(Http::get(QString()), QByteArray());
}

void HttpTest::localFilesAreNotRead_data() {
    QTest::addColumn<QString>("address");
    const QString page = QStringLiteral(TEST_PAGES_DIR "/platform/utf8.html");
    QTest::newRow("path") << page;
    QTest::newRow("file url") << QUrl::fromLocalFile(page).toString();
    QTest::newRow("resource") << "qrc:/fragments/SlideCaptionSample/编辑框1.txt";
}

void HttpTest::localFilesAreNotRead() {
    QFETCH(QString, address);
    QCOMPARE(Http::get(address), QByteArray());
}

void HttpTest::deadHostsGiveEmptyBodyWithinTimeout_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("never answers") << "never";
    QTest::newRow("nobody listens") << "closed";
}

void HttpTest::deadHostsGiveEmptyBodyWithinTimeout() {
    QFETCH(QString, kind);
    QString url;
    QTcpServer silent;
    if (kind == "never") {
        TestHttpServer::Reply hang;
        hang.never = true;
        server.serve("/hang", hang);
        url = server.url("/hang");
    } else {
        // A port that was just free: nothing listens there now.
        QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
        const quint16 port = silent.serverPort();
        silent.close();
        url = QStringLiteral("http://127.0.0.1:%1/").arg(port);
    }
    Http::setTimeoutMs(500);
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(Http::get(url), QByteArray());
    QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
}

void HttpTest::decoding_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QByteArray>("contentType");
    QTest::newRow("gbk meta") << "platform/gbk.html" << QByteArray("text/html");
    QTest::newRow("gbk header") << "platform/undeclared.html" << QByteArray("text/html; charset=GBK");
    QTest::newRow("undeclared is gbk") << "platform/undeclared.html" << QByteArray("text/html");
    QTest::newRow("utf-8 meta") << "platform/utf8.html" << QByteArray("text/html");
    QTest::newRow("utf-8 header") << "platform/utf8.html" << QByteArray("text/html;charset=utf-8");
}

void HttpTest::decoding() {
    QFETCH(QString, page);
    QFETCH(QByteArray, contentType);
    server.serveFile("/page", page, contentType);
    const QString text = Http::getText(server.url("/page"));
    QVERIFY2(text.contains(QStringLiteral("宝贝标题：夏季新款连衣裙 ¥128")), qPrintable(text));
}

void HttpTest::hostileReplies_data() {
    QTest::addColumn<TestHttpServer::Reply>("reply");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<int>("deadlineMs");
    QTest::addColumn<int>("withinMs");  // the fetch must have ended by then
    auto make = [](QByteArray body, QByteArray type = "text/html") {
        TestHttpServer::Reply r;
        r.body = std::move(body);
        r.contentType = std::move(type);
        return r;
    };
    auto r = make(QByteArray(60, 't'));
    r.trickleMs = 50;  // three seconds for the whole body, each byte well inside the silence time-out
    QTest::newRow("trickles past the deadline") << r << QByteArray() << 800 << 2500;
    r = make(QByteArray(1000, 's'));
    r.claimedLength = 50000;
    QTest::newRow("shorter than announced") << r << QByteArray() << 20000 << 2500;
    r = make("xx");
    r.claimedLength = Http::pageCapBytes + 1;
    r.trickleMs = 100;
    r.endless = true;  // read on, it would take until the deadline
    QTest::newRow("announces more than the cap") << r << QByteArray() << 20000 << 1000;
    r = make({});
    r.endless = true;
    QTest::newRow("never ends: dropped at the cap") << r << QByteArray() << 20000 << 10000;
    r = make({}, "image/jpeg");
    r.endless = true;
    QTest::newRow("endless picture") << r << QByteArray() << 20000 << 10000;
    r = make("<p>chunked page</p>");
    r.chunked = true;
    QTest::newRow("chunked without length") << r << QByteArray("<p>chunked page</p>") << 20000 << 2500;
    r = make("<p>until the line closes</p>");
    r.noLength = true;
    QTest::newRow("ends when the line closes")
        << r << QByteArray("<p>until the line closes</p>") << 20000 << 2500;
    const QByteArray picture(Http::pictureCapBytes + 1, 'p');
    r = make(picture, "image/jpeg");
    r.noLength = true;
    QTest::newRow("picture over its cap") << r << QByteArray() << 20000 << 10000;
    r = make(picture);
    r.noLength = true;
    QTest::newRow("page of that size is within its cap") << r << picture << 20000 << 10000;
}

void HttpTest::hostileReplies() {
    QFETCH(TestHttpServer::Reply, reply);
    QFETCH(QByteArray, expected);
    QFETCH(int, deadlineMs);
    QFETCH(int, withinMs);
    server.serve("/hostile", reply);
    Http::setDeadlineMs(deadlineMs);
    QElapsedTimer clock;
    clock.start();
    const QByteArray body = Http::get(server.url("/hostile"));
    QCOMPARE(body.size(), expected.size());
    QVERIFY(body == expected);
    QVERIFY2(clock.elapsed() < withinMs, qPrintable(QString::number(clock.elapsed())));
}

void HttpTest::failureToldFromEmptyPage() {
    server.serve("/empty", QByteArray());
    const Http::Result empty = Http::fetch(server.url("/empty"));
    QVERIFY(empty.ok);
    QVERIFY(empty.body.isEmpty());
    QVERIFY(!Http::fetch(server.url("/missing")).ok);
    QVERIFY(!Http::fetch(QStringLiteral("ftp://127.0.0.1/")).ok);
}

// Pages write addresses as "//host/path"; they are fetched as https.
void HttpTest::protocolRelativeAddressGoesOverHttps() {
    SilentTcpServer raw;
    Http::setTimeoutMs(300);
    QVERIFY(!Http::fetch(QStringLiteral("//127.0.0.1:%1/item.htm").arg(raw.port())).ok);
    QVERIFY(!raw.received.isEmpty());
    QCOMPARE(raw.received.at(0), char(0x16));  // a TLS handshake, not "GET /item.htm HTTP/1.1"
}

// The test server's delayed answer finds its client gone.
void HttpTest::lateAnswerToAClientThatLeft() {
    TestHttpServer::Reply late;
    late.body = "late";
    late.delayMs = 300;
    server.serve("/late", late);
    Http::setTimeoutMs(50);
    QVERIFY(!Http::fetch(server.url("/late")).ok);
    QTest::qWait(500);
    Http::setTimeoutMs(20000);
    server.serve("/page", "<p>after</p>");
    QCOMPARE(Http::get(server.url("/page")), QByteArray("<p>after</p>"));
}

void HttpTest::badAnswerSpoilsNothingAfterIt_data() {
    QTest::addColumn<TestHttpServer::Reply>("reply");
    TestHttpServer::Reply r;
    r.endlessHeaders = true;
    QTest::newRow("header lines that never end") << r;
    r = {};
    r.endlessChunkSize = true;
    QTest::newRow("a chunk size that never ends") << r;
}

// libcurl's own limits end such an answer at once, long before the silence time-out; and once
// it is over nothing of it runs on: no thread, no socket, no processor time.
void HttpTest::badAnswerSpoilsNothingAfterIt() {
    QFETCH(TestHttpServer::Reply, reply);
    TestHttpServer hostile;  // it goes on sending for as long as the line is open
    hostile.serve("/bad", reply);
    hostile.serve("/good", "<p>good</p>");
    server.serve("/good", "<p>other</p>");
    QVERIFY(Http::fetch(hostile.url("/good")).ok);  // what a first fetch sets up stays
    const int threadsBefore = ProcessLoad::threads();
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!Http::fetch(hostile.url("/bad")).ok);
    QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
    const qint64 cpuIdle = ProcessLoad::cpuMsWhileIdle(1000);
    QVERIFY2(cpuIdle < 300, qPrintable(QStringLiteral("%1 ms of processor time while idle").arg(cpuIdle)));
    QCOMPARE(ProcessLoad::threads(), threadsBefore);
    // The next fetch, to the same server and to another, reads at once.
    const QList<std::pair<QString, QByteArray>> good{{hostile.url("/good"), "<p>good</p>"},
                                                     {server.url("/good"), "<p>other</p>"}};
    for (const auto& [address, page] : good) {
        clock.restart();
        QCOMPARE(Http::get(address), page);
        QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
    }
}

void HttpTest::brokenBodyIsAFailure_data() {
    QTest::addColumn<TestHttpServer::Reply>("reply");
    for (const auto& [name, reply] : TestHttpServer::brokenAnswers("text/html")) QTest::newRow(name) << reply;
    for (const auto& [name, reply] : TestHttpServer::brokenAnswers("image/jpeg"))
        QTest::newRow("picture: " + name) << reply;
}

void HttpTest::brokenBodyIsAFailure() {
    QFETCH(TestHttpServer::Reply, reply);
    server.serve("/broken", reply);
    const Http::Result result = Http::fetch(server.url("/broken"));
    QVERIFY(!result.ok);
    QVERIFY(result.body.isEmpty());
}

void HttpTest::encodedBodyIsDecoded_data() {
    QTest::addColumn<QByteArray>("encoding");  // Content-Encoding as sent
    QTest::addColumn<QByteArray>("body");      // as sent
    QTest::addColumn<QByteArray>("contentType");
    const QByteArray page = TestHttpServer::pageBytes("platform/utf8.html").repeated(50);
    const auto encoded = &TestHttpServer::encoded;
    const QByteArray twoMembers = encoded(page.left(1000), "gzip") + encoded(page.mid(1000), "gzip");
    QTest::newRow("gzip page") << QByteArray("gzip") << encoded(page, "gzip") << QByteArray("text/html");
    QTest::newRow("deflate page") << QByteArray("deflate") << encoded(page, "deflate")
                                  << QByteArray("text/html");
    QTest::newRow("gzip picture") << QByteArray("gzip") << encoded(page, "gzip") << QByteArray("image/jpeg");
    QTest::newRow("deflate without its zlib wrapper")
        << QByteArray("deflate") << encoded(page, "raw deflate") << QByteArray("text/html");
    QTest::newRow("gzip of two members") << QByteArray("gzip") << twoMembers << QByteArray("text/html");
    QTest::newRow("picture: gzip of two members")
        << QByteArray("gzip") << twoMembers << QByteArray("image/jpeg");
    // Whatever follows a whole stream and starts no gzip member is not read.
    QTest::newRow("gzip, then bytes that are no member")
        << QByteArray("gzip") << encoded(page, "gzip") + QByteArray("\x1f no member\r\n\0\0", 15)
        << QByteArray("text/html");
    // Undone last first.
    QTest::newRow("deflate, then gzip")
        << QByteArray("deflate, gzip") << encoded(encoded(page, "deflate"), "gzip")
        << QByteArray("text/html");
    QTest::newRow("identity") << QByteArray("identity") << page << QByteArray("text/html");
}

void HttpTest::encodedBodyIsDecoded() {
    QFETCH(QByteArray, encoding);
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, contentType);
    TestHttpServer::Reply r;
    r.body = body;
    r.contentEncoding = encoding;
    r.contentType = contentType;
    server.serve("/encoded", r);
    const Http::Result result = Http::fetch(server.url("/encoded"));
    QVERIFY(result.ok);
    QVERIFY(result.body == TestHttpServer::pageBytes("platform/utf8.html").repeated(50));
}

void HttpTest::headsAsBrowsersReadThem_data() {
    QTest::addColumn<TestHttpServer::Reply>("reply");
    QTest::addColumn<int>("silenceMs");
    TestHttpServer::Reply r;
    r.body = "<p>after a bare status line</p>";
    r.bareStatus = true;
    QTest::newRow("no header line") << r << 20000;
    r = {};
    r.body = "<p>after many header lines</p>";
    r.extraHeaderLines = 160;
    QTest::newRow("160 header lines") << r << 20000;
    r = {};
    r.body = "<p>after a slow head</p>";
    r.extraHeaderLines = 4;
    // About 2 s for the head, its longer lines slower than the silence time-out, each byte well
    // inside it.
    r.headerTrickleMs = 15;
    QTest::newRow("head that trickles") << r << 200;
}

void HttpTest::headsAsBrowsersReadThem() {
    QFETCH(TestHttpServer::Reply, reply);
    QFETCH(int, silenceMs);
    server.serve("/head", reply);
    Http::setTimeoutMs(silenceMs);
    const Http::Result result = Http::fetch(server.url("/head"));
    QVERIFY(result.ok);
    QCOMPARE(result.body, reply.body);
}

// A seller behind a proxy reaches the marketplace through it: the proxy the system names for an
// address (here from the environment, on Windows from its own settings) carries the fetch.
void HttpTest::systemProxyIsUsed() {
    TestHttpServer proxy;
    proxy.serve("/item.htm", "<p>through the proxy</p>");
    server.serve("/item.htm", "<p>straight</p>");
    qputenv("http_proxy", proxy.url(QString()).toLatin1());
    // A host no fetch before asked for: the system's answer for a host is kept a while.
    const QByteArray body = Http::get(QStringLiteral("http://localhost:%1/item.htm").arg(server.port()));
    qunsetenv("http_proxy");
    QCOMPARE(body, QByteArray("<p>through the proxy</p>"));
    QCOMPARE(proxy.requests(), QStringList{"/item.htm"});
    QVERIFY(server.requests().isEmpty());
}

void HttpTest::addressesAsBrowsersReadThem_data() {
    QTest::addColumn<QString>("address");  // %1: this server's port
    QTest::addColumn<QString>("requested");  // empty: nothing is fetched
    QTest::newRow("plain") << "http://127.0.0.1:%1/item.htm" << "/item.htm";
    QTest::newRow("backslash before the path") << "http://127.0.0.1:%1\\@evil.invalid/item.htm"
                                               << "/@evil.invalid/item.htm";
    QTest::newRow("user name and password") << "http://seller:secret@127.0.0.1:%1/item.htm" << "";
    QTest::newRow("user name") << "http://seller@127.0.0.1:%1/item.htm" << "";
    QTest::newRow("blank in a dotted address") << "http://127.0.0. 1:%1/item.htm" << "";
}

void HttpTest::addressesAsBrowsersReadThem() {
    QFETCH(QString, address);
    QFETCH(QString, requested);
    server.serve("/item.htm", "<p>item</p>");
    server.serve("/@evil.invalid/item.htm", "<p>item</p>");
    QCOMPARE(Http::fetch(address.arg(server.port())).ok, !requested.isEmpty());
    QCOMPARE(server.requests(), requested.isEmpty() ? QStringList() : QStringList{requested});
}

// The program quits (the session ends, a handler calls quit) while a handler waits for a page:
// the wait ends with the loop, and what came of the page by then is no page.
void HttpTest::quittingMidReadGivesNoPartOfThePage() {
    TestHttpServer::Reply slow;
    slow.body = QByteArray(200, 's');
    slow.trickleMs = 20;  // four seconds for the whole body
    server.serve("/slow", slow);
    std::optional<Http::Result> result;
    QTimer::singleShot(0, qApp, [&] { result = Http::fetch(server.url("/slow")); });
    QTimer::singleShot(500, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();
    QVERIFY(result);
    QVERIFY(!result->ok);
    QCOMPARE(result->body, QByteArray());
}

VANTRELO_TEST_MAIN(HttpTest)
#include "tst_http.moc"
