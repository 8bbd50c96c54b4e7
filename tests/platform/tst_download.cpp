#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUdpSocket>

#include "PrivateNetwork.h"
#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

#include "ProcessLoad.h"
#include "TestHttpServer.h"
#include "TestMain.h"
#include "platform/net/DownloadService.h"
#include "platform/net/Http.h"
#include "platform/net/Session.h"

namespace {
// What one transfer told, up to its end.
struct Outcome {
    QList<int> events;
    qint64 finishedBytes = -1;
    bool ended() const {
        return events.contains(DownloadTransfer::Finished) || events.contains(DownloadTransfer::Failed);
    }
};

std::unique_ptr<DownloadTransfer> start(const QString& address, const QString& file, Outcome& outcome,
                                        int silenceMs = 4000) {
    DownloadTransfer::Settings settings;
    settings.sourceUrl = address;
    settings.targetFile = file;
    settings.silenceMs = silenceMs;
    settings.onEvent = [&outcome](int type, qint64 value, int) {
        if (type == DownloadTransfer::Progress) return;
        outcome.events << type;
        if (type == DownloadTransfer::Finished) outcome.finishedBytes = value;
    };
    return DownloadService::instance().start(std::move(settings));
}

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), qint64(bytes.size()));
}
}  // namespace

class DownloadTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() {
        server.clearRoutes();
        server.clearRequests();
    }

    void onlyWebAddressesAreRead_data();
    void onlyWebAddressesAreRead();
    void protocolRelativeAddressGoesOverHttps();
    void badAnswerSpoilsNothingAfterIt_data();
    void badAnswerSpoilsNothingAfterIt();
    void badPictureLeavesTheEarlierOne_data();
    void badPictureLeavesTheEarlierOne();
    void pictureIsSavedAsItIs_data();
    void pictureIsSavedAsItIs();
    void redirectsCheckedHopByHop();
    void endingDuringALookUpReturnsAtOnce();
    void loopbackGuardOnEveryHop();
    void pictureGetsTheModeOfTheUsersFiles_data();
    void pictureGetsTheModeOfTheUsersFiles();

private:
    TestHttpServer server;
};

void DownloadTest::onlyWebAddressesAreRead_data() {
    QTest::addColumn<QString>("address");
    QTest::newRow("local file")
        << QUrl::fromLocalFile(QStringLiteral(TEST_PAGES_DIR "/platform/utf8.html")).toString();
    QTest::newRow("bare path") << QStringLiteral(TEST_PAGES_DIR "/platform/utf8.html");
    QTest::newRow("empty") << QString();
    // Never sent as credentials.
    QTest::newRow("user name and password") << QStringLiteral("http://seller:secret@127.0.0.1:%1/a.jpg");
    QTest::newRow("user name") << QStringLiteral("http://seller@127.0.0.1:%1/a.jpg");
}

void DownloadTest::onlyWebAddressesAreRead() {
    QFETCH(QString, address);
    server.serve("/a.jpg", "a picture", "image/jpeg");
    QTemporaryDir folder;
    Outcome outcome;
    const auto transfer = start(address.arg(server.port()), folder.filePath("a.jpg"), outcome);
    QVERIFY(outcome.events.isEmpty());  // told only once the caller holds the transfer
    QTRY_VERIFY_WITH_TIMEOUT(outcome.ended(), 2000);
    QCOMPARE(outcome.events, QList<int>{DownloadTransfer::Failed});
    QVERIFY(QDir(folder.path()).isEmpty());
    QVERIFY(server.requests().isEmpty());
}

// Pages write picture addresses as "//host/path"; they are fetched as https.
void DownloadTest::protocolRelativeAddressGoesOverHttps() {
    SilentTcpServer raw;
    QTemporaryDir folder;
    Outcome outcome;
    const auto transfer =
        start(QStringLiteral("//127.0.0.1:%1/a.jpg").arg(raw.port()), folder.filePath("a.jpg"), outcome, 500);
    QTRY_VERIFY_WITH_TIMEOUT(!raw.received.isEmpty(), 3000);
    QCOMPARE(raw.received.at(0), char(0x16));  // a TLS handshake, not "GET /a.jpg HTTP/1.1"
    QTRY_VERIFY_WITH_TIMEOUT(outcome.ended(), 3000);
    QCOMPARE(outcome.events.last(), int(DownloadTransfer::Failed));
}

void DownloadTest::badAnswerSpoilsNothingAfterIt_data() {
    QTest::addColumn<TestHttpServer::Reply>("reply");
    TestHttpServer::Reply r;
    r.contentType = "image/jpeg";
    r.endlessHeaders = true;
    QTest::newRow("header lines that never end") << r;
    r.endlessHeaders = false;
    r.endlessChunkSize = true;
    QTest::newRow("a chunk size that never ends") << r;
}

// libcurl's own limits end such an answer at once, long before the silence time-out; once it is
// over nothing of it runs on, and the next download comes at once.
void DownloadTest::badAnswerSpoilsNothingAfterIt() {
    QFETCH(TestHttpServer::Reply, reply);
    TestHttpServer hostile;  // it goes on sending for as long as the line is open
    hostile.serve("/bad.jpg", reply);
    hostile.serve("/good.jpg", "good picture", "image/jpeg");
    server.serve("/good.jpg", "good picture", "image/jpeg");
    QTemporaryDir folder;
    const auto download = [&](const QString& address, const QString& file) {
        Outcome outcome;
        const auto transfer = start(address, folder.filePath(file), outcome);
        static_cast<void>(QTest::qWaitFor([&] { return outcome.ended(); }, 5000));
        return outcome;
    };
    const Outcome first = download(hostile.url("/good.jpg"), "first.jpg");
    QVERIFY(first.ended());
    QCOMPARE(first.events.last(), int(DownloadTransfer::Finished));
    const int threadsBefore = ProcessLoad::threads();
    QElapsedTimer clock;
    clock.start();
    const Outcome bad = download(hostile.url("/bad.jpg"), "bad.jpg");
    QVERIFY(bad.ended());
    QCOMPARE(bad.events.last(), int(DownloadTransfer::Failed));
    QVERIFY2(clock.elapsed() < 3000, qPrintable(QString::number(clock.elapsed())));
    const qint64 cpuIdle = ProcessLoad::cpuMsWhileIdle(1000);
    QVERIFY2(cpuIdle < 300, qPrintable(QStringLiteral("%1 ms of processor time while idle").arg(cpuIdle)));
    QCOMPARE(ProcessLoad::threads(), threadsBefore);
    for (const QString& address : {hostile.url("/good.jpg"), server.url("/good.jpg")}) {
        clock.restart();
        const Outcome good = download(address, "good.jpg");
        QVERIFY(good.ended());
        QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(good.events.last(), int(DownloadTransfer::Finished));
        QCOMPARE(fileBytes(folder.filePath("good.jpg")), QByteArray("good picture"));
    }
}

void DownloadTest::badPictureLeavesTheEarlierOne_data() {
    QTest::addColumn<TestHttpServer::Reply>("reply");
    TestHttpServer::Reply r;
    r.contentType = "image/jpeg";
    QTest::newRow("announced as 0 bytes") << r;
    r.noLength = true;
    QTest::newRow("line closed before a byte") << r;
    for (const auto& [name, reply] : TestHttpServer::brokenAnswers("image/jpeg")) QTest::newRow(name) << reply;
}

void DownloadTest::badPictureLeavesTheEarlierOne() {
    QFETCH(TestHttpServer::Reply, reply);
    server.serve("/bad.jpg", reply);
    QTemporaryDir folder;
    const QString file = folder.filePath("a.jpg");
    writeFile(file, "the earlier picture");
    Outcome outcome;
    const auto transfer = start(server.url("/bad.jpg"), file, outcome);
    QTRY_VERIFY_WITH_TIMEOUT(outcome.ended(), 5000);
    QCOMPARE(outcome.events.last(), int(DownloadTransfer::Failed));
    QCOMPARE(fileBytes(file), QByteArray("the earlier picture"));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"a.jpg"});
}

void DownloadTest::pictureIsSavedAsItIs_data() {
    QTest::addColumn<TestHttpServer::Reply>("reply");
    const QByteArray picture = TestHttpServer::pageBytes("platform/utf8.html").repeated(50);
    TestHttpServer::Reply r;
    r.contentType = "image/jpeg";
    for (const QByteArray& encoding : {QByteArray("gzip"), QByteArray("deflate")}) {
        r.body = TestHttpServer::encoded(picture, encoding);
        r.contentEncoding = encoding;
        QTest::newRow(encoding + " picture") << r;
    }
    r.body = TestHttpServer::encoded(picture.left(1000), "gzip") +
             TestHttpServer::encoded(picture.mid(1000), "gzip");
    r.contentEncoding = "gzip";
    QTest::newRow("gzip of two members") << r;
    // Each byte read alone: the bytes that tell a gzip member or a zlib header come apart.
    r.trickleMs = 1;
    QTest::newRow("gzip of two members, a byte at a time") << r;
    r.body = TestHttpServer::encoded(picture, "raw deflate");
    r.contentEncoding = "deflate";
    QTest::newRow("deflate without its zlib wrapper, a byte at a time") << r;
    r = {};
    r.contentType = "image/jpeg";
    r.body = picture;
    r.extraHeaderLines = 160;
    QTest::newRow("160 header lines") << r;
    r.extraHeaderLines = 0;
    r.bareStatus = true;
    QTest::newRow("no header line") << r;
}

void DownloadTest::pictureIsSavedAsItIs() {
    QFETCH(TestHttpServer::Reply, reply);
    const QByteArray picture = TestHttpServer::pageBytes("platform/utf8.html").repeated(50);
    server.serve("/a.jpg", reply);
    QTemporaryDir folder;
    const QString file = folder.filePath("a.jpg");
    Outcome outcome;
    const auto transfer = start(server.url("/a.jpg"), file, outcome);
    QTRY_VERIFY_WITH_TIMEOUT(outcome.ended(), 5000);
    QCOMPARE(outcome.events.last(), int(DownloadTransfer::Finished));
    QCOMPARE(outcome.finishedBytes, qint64(picture.size()));
    QVERIFY(fileBytes(file) == picture);
}

// A picture is asked for as a page is: as the web views' browser, each hop under the rule.
void DownloadTest::redirectsCheckedHopByHop() {
    TestHttpServer::Reply moved;
    moved.redirectTo = server.url("/b.jpg");
    server.serve("/a.jpg", moved);
    moved.redirectTo = QStringLiteral("http://u:p@127.0.0.1:%1/b.jpg").arg(server.port());
    server.serve("/to-credentials.jpg", moved);
    server.serve("/b.jpg", "b picture", "image/jpeg");
    QTemporaryDir folder;
    Outcome moves, refused;
    const auto transfer = start(server.url("/a.jpg"), folder.filePath("a.jpg"), moves);
    const auto other = start(server.url("/to-credentials.jpg"), folder.filePath("c.jpg"), refused);
    QTRY_VERIFY_WITH_TIMEOUT(moves.ended() && refused.ended(), 5000);
    QCOMPARE(moves.events.last(), int(DownloadTransfer::Finished));
    QCOMPARE(fileBytes(folder.filePath("a.jpg")), QByteArray("b picture"));
    QCOMPARE(refused.events, QList<int>{DownloadTransfer::Failed});
    QVERIFY(!QFile::exists(folder.filePath("c.jpg")));
    QVERIFY(!server.anyRequestHas("Authorization"));
    QCOMPARE(server.requests().count("/b.jpg"), 1);
    for (qsizetype i = 0; i < server.requests().size(); ++i) {
        QCOMPARE(server.requestHeader(i, "User-Agent"), Session::userAgent());
        QCOMPARE(server.requestHeader(i, "Accept-Language"), QByteArray("zh-CN,zh;q=0.9"));
    }
}

// A name server that never answers: a picture's silence time-out, and deleting a transfer, end
// it at once although its host is still being looked up.
void DownloadTest::endingDuringALookUpReturnsAtOnce() {
    VANTRELO_IN_PRIVATE_NETWORK(PrivateNetwork::nameServerOnLoopback())
    QUdpSocket nameServer;
    QVERIFY(nameServer.bind(QHostAddress(QHostAddress::LocalHost), 53));
    QTemporaryDir folder;
    Outcome silent, deleted;
    QElapsedTimer clock;
    clock.start();
    auto transfer =
        start(QStringLiteral("http://img.example.com/a.jpg"), folder.filePath("a.jpg"), silent, 300);
    QTRY_VERIFY_WITH_TIMEOUT(silent.ended(), 5000);
    QCOMPARE(silent.events, QList<int>{DownloadTransfer::Failed});
    QVERIFY2(clock.elapsed() < 1500, qPrintable(QString::number(clock.elapsed())));
    transfer = start(QStringLiteral("http://img.example.com/b.jpg"), folder.filePath("b.jpg"), deleted);
    QTest::qWait(200);
    clock.restart();
    transfer.reset();
    QVERIFY2(clock.elapsed() < 500, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(deleted.events.isEmpty());
    QVERIFY(QDir(folder.path()).isEmpty());
}

// Tests keep to this machine on every hop; another address of it, not loopback, is another host.
void DownloadTest::loopbackGuardOnEveryHop() {
    VANTRELO_IN_PRIVATE_NETWORK(PrivateNetwork::otherAddress())
    TestHttpServer far{QHostAddress(QString::fromLatin1(PrivateNetwork::otherHost))};
    QVERIFY(far.port() != 0);
    far.serve("/a.jpg", "far picture", "image/jpeg");
    TestHttpServer::Reply moved;
    moved.redirectTo = far.url("/a.jpg");
    server.serve("/a.jpg", moved);
    QTemporaryDir folder;
    Http::setLoopbackOnly(true);
    Outcome straight, redirected;
    const auto first = start(far.url("/a.jpg"), folder.filePath("straight.jpg"), straight);
    const auto second = start(server.url("/a.jpg"), folder.filePath("redirected.jpg"), redirected);
    QTRY_VERIFY_WITH_TIMEOUT(straight.ended() && redirected.ended(), 5000);
    Http::setLoopbackOnly(false);
    QCOMPARE(straight.events, QList<int>{DownloadTransfer::Failed});
    QCOMPARE(redirected.events, QList<int>{DownloadTransfer::Failed});
    QVERIFY(QDir(folder.path()).isEmpty());
    QVERIFY(far.requests().isEmpty());
}

void DownloadTest::pictureGetsTheModeOfTheUsersFiles_data() {
    QTest::addColumn<int>("umask");
    QTest::addColumn<int>("earlierMode");  // -1: no earlier picture
    QTest::addColumn<int>("mode");
    QTest::newRow("umask 022") << 022 << -1 << 0644;
    QTest::newRow("umask 077") << 077 << -1 << 0600;
    QTest::newRow("umask 002") << 002 << -1 << 0664;
    QTest::newRow("an earlier picture keeps its own") << 022 << 0640 << 0640;
}

void DownloadTest::pictureGetsTheModeOfTheUsersFiles() {
#ifdef Q_OS_UNIX
    QFETCH(int, umask);
    QFETCH(int, earlierMode);
    QFETCH(int, mode);
    server.serve("/a.jpg", "a picture", "image/jpeg");
    QTemporaryDir folder;
    const QString file = folder.filePath("a.jpg");
    if (earlierMode >= 0) {
        writeFile(file, "the earlier picture");
        QCOMPARE(::chmod(QFile::encodeName(file).constData(), mode_t(earlierMode)), 0);
    }
    const mode_t before = ::umask(mode_t(umask));
    Outcome outcome;
    const auto transfer = start(server.url("/a.jpg"), file, outcome);
    const bool ended = QTest::qWaitFor([&] { return outcome.ended(); }, 5000);
    ::umask(before);
    QVERIFY(ended);
    QCOMPARE(outcome.events.last(), int(DownloadTransfer::Finished));
    QCOMPARE(fileBytes(file), QByteArray("a picture"));
    struct stat info {};
    QCOMPARE(::stat(QFile::encodeName(file).constData(), &info), 0);
    QCOMPARE(int(info.st_mode & 0777), mode);
#else
    QSKIP("file modes and the umask are POSIX's");
#endif
}

VANTRELO_TEST_MAIN(DownloadTest)
#include "tst_download.moc"
