#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QSslCertificate>
#include <QSslKey>
#include <QTcpServer>
#include <QTest>
#include <QUdpSocket>
#include <QTimer>
#include <QUrl>
#include <optional>

#include "PrivateNetwork.h"
#include "ProcessLoad.h"
#include "TestHttpServer.h"
#include "TestMain.h"
#include "platform/net/Http.h"
#include "platform/net/Session.h"

namespace {
// The proxy variables as a test set them, and as they were once it is over.
class ProxyEnvironment {
public:
    ProxyEnvironment() {
        for (const char* name : names) m_saved.append({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
        for (const char* name : names) qunsetenv(name);
    }
    ~ProxyEnvironment() {
        for (const auto& [name, value, set] : m_saved)
            if (set)
                qputenv(name, value);
            else
                qunsetenv(name);
    }
    void set(const char* name, const QString& value) { qputenv(name, value.toLatin1()); }

private:
    static constexpr const char* names[] = {"http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy",
                                            "ALL_PROXY",  "no_proxy",    "NO_PROXY"};
    struct Saved {
        const char* name;
        QByteArray value;
        bool set;
    };
    QList<Saved> m_saved;
};
}  // namespace

class HttpTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() {
        Http::setSilenceMs(20000);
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
    void requestsSayWhoAsks();
    void redirectsCheckedHopByHop_data();
    void redirectsCheckedHopByHop();
    void proxiesAsCurlReadsThem_data();
    void proxiesAsCurlReadsThem();
    void httpsProxyIsNeverPassedBy();
    void httpProxyIsNotForHttps();
    void deadIdleConnectionCostsNoFailure_data();
    void deadIdleConnectionCostsNoFailure();
    void failureLoggedOnce_data();
    void failureLoggedOnce();
    void endingDuringALookUpReturnsAtOnce();
    void loopbackGuardOnEveryHop();
    void neverHttpOnceAHopWasHttps();
    // Last: it runs the application's own loop and quits it.
    void quittingMidReadGivesNoPartOfThePage();

private:
    TestHttpServer server;
};

void HttpTest::bodyReceived() {
    server.serve("/item.htm", "<p>hello</p>");
    // The route is registered without the query, yet the recorded request must contain it, which
    // shows that the fetcher sent it on.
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
    // The error page has a body of its own, so an empty result shows that the status decided.
    broken.body = "error page";
    server.serve("/broken", broken);
    QCOMPARE(Http::get(server.url("/broken")), QByteArray());
    QCOMPARE(Http::get(server.url("/missing")), QByteArray());
    QCOMPARE(Http::get(QString()), QByteArray());
}

// The same local page is named as a plain path and as a file address, and a resource built into
// the program is tried too. All must give an empty body.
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
    Http::setSilenceMs(500);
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
    // The same file as in the row above, but with no character set named anywhere: GBK is the
    // fallback.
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
    // The sizes are compared first so that a failure prints two numbers; the contents can be
    // megabytes long and are only checked for equality.
    QCOMPARE(body.size(), expected.size());
    QVERIFY(body == expected);
    QVERIFY2(clock.elapsed() < withinMs, qPrintable(QString::number(clock.elapsed())));
}

// get() returns the same empty bytes for an empty page and for a failure; the ok flag of fetch()
// is what separates them. An address with a scheme other than http must count as a failure too.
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
    Http::setSilenceMs(300);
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
    Http::setSilenceMs(50);
    QVERIFY(!Http::fetch(server.url("/late")).ok);
    QTest::qWait(500);
    Http::setSilenceMs(20000);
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
    Http::setSilenceMs(silenceMs);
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
    const QString address = QStringLiteral("http://localhost:%1/item.htm").arg(server.port());
    {
        ProxyEnvironment environment;
        environment.set("http_proxy", proxy.url(QString()));
        QCOMPARE(Http::get(address), QByteArray("<p>through the proxy</p>"));
    }
    QCOMPARE(proxy.requests(), QStringList{"/item.htm"});
    QVERIFY(server.requests().isEmpty());
    // Once the variable is gone, nothing of it is kept.
    QCOMPARE(Http::get(address), QByteArray("<p>straight</p>"));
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
    QTest::newRow("percent-encoded blank in the host") << "http://127.0.0.%201:%1/item.htm"
                                                       << "";
    QTest::newRow("percent-encoded tab in the host") << "http://127.0.0.%091:%1/item.htm"
                                                     << "";
    QTest::newRow("control character in the host") << "http://127.0.0.\x7f"
                                                      "1:%1/item.htm"
                                                   << "";
}

void HttpTest::addressesAsBrowsersReadThem() {
    QFETCH(QString, address);
    QFETCH(QString, requested);
    server.serve("/item.htm", "<p>item</p>");
    server.serve("/@evil.invalid/item.htm", "<p>item</p>");
    QCOMPARE(Http::fetch(address.arg(server.port())).ok, !requested.isEmpty());
    QCOMPARE(server.requests(), requested.isEmpty() ? QStringList() : QStringList{requested});
}

// The marketplace sees the browser the web views are, on the first address and on every hop.
void HttpTest::requestsSayWhoAsks() {
    TestHttpServer::Reply moved;
    moved.redirectTo = server.url("/item.htm");
    server.serve("/start", moved);
    server.serve("/item.htm", "<p>item</p>");
    QVERIFY(Http::fetch(server.url("/start")).ok);
    QCOMPARE(server.requests(), (QStringList{"/start", "/item.htm"}));
    for (int i = 0; i < 2; ++i) {
        const QByteArray agent = server.requestHeader(i, "User-Agent");
        QVERIFY2(agent.startsWith("Mozilla/5.0 (") && agent.contains(" Chrome/"), agent.constData());
        QCOMPARE(agent, Session::userAgent());
        QCOMPARE(server.requestHeader(i, "Accept-Language"), QByteArray("zh-CN,zh;q=0.9"));
    }
}

void HttpTest::redirectsCheckedHopByHop_data() {
    QTest::addColumn<QString>("location");       // %1: this server's port
    QTest::addColumn<QStringList>("requested");  // the last one read: the fetch succeeded
    const QStringList refused{"/start"};
    QTest::newRow("user name and password") << "http://u:p@127.0.0.1:%1/item.htm" << refused;
    QTest::newRow("user name") << "http://u@127.0.0.1:%1/item.htm" << refused;
    QTest::newRow("backslash before the path")
        << "http://127.0.0.1:%1\\@evil.invalid/item.htm" << QStringList{"/start", "/@evil.invalid/item.htm"};
    QTest::newRow("backslashes for the slashes of a host")
        << "\\\\127.0.0.1:%1\\item.htm" << QStringList{"/start", "/item.htm"};
    QTest::newRow("blank in the host") << "http://127.0.0. 1:%1/item.htm" << refused;
    QTest::newRow("percent-encoded blank in the host") << "http://127.0.0.%201:%1/item.htm" << refused;
    QTest::newRow("relative") << "item.htm?x=1" << QStringList{"/start", "/item.htm?x=1"};
}

void HttpTest::redirectsCheckedHopByHop() {
    QFETCH(QString, location);
    QFETCH(QStringList, requested);
    TestHttpServer::Reply moved;
    moved.redirectTo = location.contains(QLatin1String("%1")) ? location.arg(server.port()) : location;
    server.serve("/start", moved);
    server.serve("/item.htm", "<p>item</p>");
    server.serve("/@evil.invalid/item.htm", "<p>item</p>");
    QCOMPARE(Http::fetch(server.url("/start")).ok, requested.size() > 1);
    QCOMPARE(server.requests(), requested);
    QVERIFY(!server.anyRequestHas("Authorization"));
}

void HttpTest::proxiesAsCurlReadsThem_data() {
    QTest::addColumn<QString>("variable");
    QTest::addColumn<QString>("value");  // %1: the proxy's port
    QTest::addColumn<QString>("noProxy");
    QTest::addColumn<QString>("path");        // asked for on this server, over 127.0.0.1
    QTest::addColumn<QStringList>("direct");  // what this server is asked for itself
    QTest::newRow("no scheme: an http proxy") << "http_proxy"
                                              << "127.0.0.1:%1"
                                              << ""
                                              << "/item.htm" << QStringList();
    QTest::newRow("no port: curl's default") << "http_proxy"
                                             << "http://127.0.0.1"
                                             << ""
                                             << "/item.htm" << QStringList();
    QTest::newRow("all_proxy") << "all_proxy"
                               << "http://127.0.0.1:%1"
                               << ""
                               << "/item.htm" << QStringList();
    // The first hop is not for the proxy, the second is.
    QTest::newRow("asked for each hop") << "http_proxy"
                                        << "http://127.0.0.1:%1"
                                        << "127.0.0.1"
                                        << "/start" << QStringList{"/start"};
}

void HttpTest::proxiesAsCurlReadsThem() {
    QFETCH(QString, variable);
    QFETCH(QString, value);
    QFETCH(QString, noProxy);
    QFETCH(QString, path);
    QFETCH(QStringList, direct);
    // libcurl's default port for an http proxy named without one.
    TestHttpServer proxy(QHostAddress(QHostAddress::LocalHost), value.contains("%1") ? 0 : 1080);
    if (proxy.port() == 0) QSKIP("port 1080 is taken");
    proxy.serve("/item.htm", "<p>through the proxy</p>");
    TestHttpServer::Reply moved;
    moved.redirectTo = QStringLiteral("http://localhost:%1/item.htm").arg(server.port());
    server.serve("/start", moved);
    server.serve("/item.htm", "<p>straight</p>");
    ProxyEnvironment environment;
    environment.set(variable.toLatin1().constData(), value.contains("%1") ? value.arg(proxy.port()) : value);
    if (!noProxy.isEmpty()) environment.set("no_proxy", noProxy);
    QCOMPARE(Http::get(server.url(path)), QByteArray("<p>through the proxy</p>"));
    QCOMPARE(proxy.requests(), QStringList{"/item.htm"});
    QCOMPARE(server.requests(), direct);
}

// An https proxy is spoken to over TLS; the read never goes around it.
void HttpTest::httpsProxyIsNeverPassedBy() {
    SilentTcpServer proxy;
    server.serve("/item.htm", "<p>straight</p>");
    ProxyEnvironment environment;
    environment.set("http_proxy", QStringLiteral("https://127.0.0.1:%1").arg(proxy.port()));
    Http::setSilenceMs(500);
    QVERIFY(!Http::fetch(server.url("/item.htm")).ok);
    QVERIFY(!proxy.received.isEmpty());
    QCOMPARE(proxy.received.at(0), char(0x16));  // a TLS handshake
    QVERIFY(server.requests().isEmpty());
}

// As curl reads them: http_proxy names the proxy of http addresses only.
void HttpTest::httpProxyIsNotForHttps() {
    SilentTcpServer proxy, secure;
    ProxyEnvironment environment;
    environment.set("http_proxy", QStringLiteral("http://127.0.0.1:%1").arg(proxy.port()));
    Http::setSilenceMs(500);
    QVERIFY(!Http::fetch(QStringLiteral("https://127.0.0.1:%1/item.htm").arg(secure.port())).ok);
    QVERIFY(!secure.received.isEmpty());
    QCOMPARE(secure.received.at(0), char(0x16));  // the TLS handshake, straight to the host
    QCOMPARE(proxy.connections, 0);
}

void HttpTest::deadIdleConnectionCostsNoFailure_data() {
    QTest::addColumn<QByteArray>("onReusedLine");
    QTest::addColumn<QByteArray>("whileIdle");
    const QByteArray timedOut(
        "HTTP/1.1 408 Request Timeout\r\nConnection: close\r\nContent-Length: 0\r\n\r\n");
    const QByteArray stray("\r\n\x15\x03\x01\x00\x02\x02\x0a");
    QTest::newRow("408 to the next request") << timedOut << QByteArray();
    QTest::newRow("stray bytes to the next request") << stray << QByteArray();
    QTest::newRow("stray bytes while idle") << QByteArray() << stray;
}

void HttpTest::deadIdleConnectionCostsNoFailure() {
    QFETCH(QByteArray, onReusedLine);
    QFETCH(QByteArray, whileIdle);
    TestHttpServer idle;  // no connection to it lies idle from another test
    TestHttpServer::Reply item;
    item.body = "<p>item</p>";
    item.onReusedLine = onReusedLine;
    item.whileIdle = whileIdle;
    idle.serve("/item.htm", item);
    QVERIFY(Http::fetch(idle.url("/item.htm")).ok);
    QTest::qWait(200);
    QCOMPARE(Http::get(idle.url("/item.htm")), QByteArray("<p>item</p>"));
}

void HttpTest::failureLoggedOnce_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("line");  // %1: this server's address
    QTest::newRow("status") << "/missing"
                            << "GET %1/missing failed: .*404.* \\(HTTP status 404\\)";
    QTest::newRow("silence") << "/hang"
                             << "GET %1/hang failed: no byte within the silence time-out \\(HTTP status 0\\)";
    QTest::newRow("redirect the rule refuses") << "/to-credentials"
                                               << "GET %1/to-credentials failed: a redirect to an address "
                                                  "the address rule refuses \\(HTTP status 302\\)";
}

// Support reads what went wrong in one line: the address without credentials, libcurl's words,
// the status.
void HttpTest::failureLoggedOnce() {
    QFETCH(QString, path);
    QFETCH(QString, line);
    TestHttpServer::Reply hang;
    hang.never = true;
    server.serve("/hang", hang);
    TestHttpServer::Reply moved;
    moved.redirectTo = QStringLiteral("http://seller:secret@127.0.0.1:%1/item.htm").arg(server.port());
    server.serve("/to-credentials", moved);
    Http::setSilenceMs(300);
    QTest::qWait(400);  // the lines of the tests before are written
    const QRegularExpression expected(QStringLiteral("^") +
                                      line.arg(QRegularExpression::escape(server.url({}))) + "$");
    QTest::ignoreMessage(QtWarningMsg, expected);
    QTest::failOnWarning(QRegularExpression(QStringLiteral("secret|GET ")));
    QVERIFY(!Http::fetch(server.url(path)).ok);
    QTest::qWait(400);  // the lines of a moment are written together
}

// A name server that never answers: ending the transfer does not wait for the look-up, however
// often it happens.
void HttpTest::endingDuringALookUpReturnsAtOnce() {
    VANTRELO_IN_PRIVATE_NETWORK(PrivateNetwork::nameServerOnLoopback())
    QUdpSocket nameServer;
    QVERIFY(nameServer.bind(QHostAddress(QHostAddress::LocalHost), 53));
    Http::setSilenceMs(300);
    for (const char* address : {"http://shop.example.com/item.htm", "http://img.example.com/a.jpg"}) {
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!Http::fetch(QString::fromLatin1(address)).ok);
        QVERIFY2(clock.elapsed() < 1500, qPrintable(QString::number(clock.elapsed())));
    }
    QVERIFY(nameServer.hasPendingDatagrams());  // the look-ups did ask it
}

// Tests keep to this machine on every hop; another address of it, not loopback, is another host.
void HttpTest::loopbackGuardOnEveryHop() {
    VANTRELO_IN_PRIVATE_NETWORK(PrivateNetwork::otherAddress())
    TestHttpServer far{QHostAddress(QString::fromLatin1(PrivateNetwork::otherHost))};
    QVERIFY(far.port() != 0);
    far.serve("/item.htm", "<p>far</p>");
    TestHttpServer::Reply moved;
    moved.redirectTo = far.url("/item.htm");
    server.serve("/start", moved);
    QCOMPARE(Http::get(server.url("/start")), QByteArray("<p>far</p>"));  // it can be reached
    far.clearRequests();
    Http::setLoopbackOnly(true);
    const bool read = Http::fetch(server.url("/start")).ok;
    const bool readStraight = Http::fetch(far.url("/item.htm")).ok;
    Http::setLoopbackOnly(false);
    QVERIFY(!read);
    QVERIFY(!readStraight);
    QVERIFY(far.requests().isEmpty());
}

// http → https → http: the last hop is refused, whatever the first address was.
void HttpTest::neverHttpOnceAHopWasHttps() {
    VANTRELO_IN_PRIVATE_NETWORK(PrivateNetwork::trustedCertificate())
    const QString folder = qEnvironmentVariable("VANTRELO_TLS");
    QFile certificate(folder + "/cert.pem"), key(folder + "/key.pem");
    QVERIFY(certificate.open(QIODevice::ReadOnly) && key.open(QIODevice::ReadOnly));
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(QSslCertificate(&certificate));
    tls.setPrivateKey(QSslKey(&key, QSsl::Rsa));
    TestHttpServer secure(QHostAddress(QHostAddress::LocalHost), 0, tls);
    TestHttpServer::Reply moved;
    moved.redirectTo = secure.url("/next");
    server.serve("/start", moved);
    moved.redirectTo = server.url("/item.htm");
    secure.serve("/next", moved);
    secure.serve("/page", "<p>secure</p>");
    server.serve("/item.htm", "<p>item</p>");
    QCOMPARE(Http::get(secure.url("/page")), QByteArray("<p>secure</p>"));  // https reads here
    QVERIFY(!Http::fetch(server.url("/start")).ok);
    QCOMPARE(server.requests(), QStringList{"/start"});
    QCOMPARE(secure.requests(), (QStringList{"/page", "/next"}));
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
