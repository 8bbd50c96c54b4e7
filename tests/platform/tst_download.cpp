#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "TestHttpServer.h"
#include "TestMain.h"
#include "platform/DownloadService.h"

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
    settings.transferTimeoutMs = silenceMs;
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

    void emptyPictureIsNoPicture_data();
    void emptyPictureIsNoPicture();
    void onlyWebAddressesAreRead_data();
    void onlyWebAddressesAreRead();
    void protocolRelativeAddressGoesOverHttps();
    void badAnswerSpoilsNothingAfterIt_data();
    void badAnswerSpoilsNothingAfterIt();

private:
    TestHttpServer server;
};

void DownloadTest::emptyPictureIsNoPicture_data() {
    QTest::addColumn<TestHttpServer::Reply>("reply");
    TestHttpServer::Reply r;
    r.contentType = "image/jpeg";
    QTest::newRow("announced as 0 bytes") << r;
    r.noLength = true;
    QTest::newRow("line closed before a byte") << r;
}

void DownloadTest::emptyPictureIsNoPicture() {
    QFETCH(TestHttpServer::Reply, reply);
    server.serve("/empty.jpg", reply);
    QTemporaryDir folder;
    const QString file = folder.filePath("a.jpg");
    writeFile(file, "the earlier picture");
    Outcome outcome;
    const auto transfer = start(server.url("/empty.jpg"), file, outcome);
    QTRY_VERIFY_WITH_TIMEOUT(outcome.ended(), 5000);
    QCOMPARE(outcome.events.last(), int(DownloadTransfer::Failed));
    QCOMPARE(fileBytes(file), QByteArray("the earlier picture"));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"a.jpg"});
}

void DownloadTest::onlyWebAddressesAreRead_data() {
    QTest::addColumn<QString>("address");
    QTest::newRow("local file")
        << QUrl::fromLocalFile(QStringLiteral(TEST_PAGES_DIR "/platform/utf8.html")).toString();
    QTest::newRow("bare path") << QStringLiteral(TEST_PAGES_DIR "/platform/utf8.html");
    QTest::newRow("empty") << QString();
}

void DownloadTest::onlyWebAddressesAreRead() {
    QFETCH(QString, address);
    QTemporaryDir folder;
    Outcome outcome;
    const auto transfer = start(address, folder.filePath("a.jpg"), outcome);
    QVERIFY(outcome.events.isEmpty());  // told only once the caller holds the transfer
    QTRY_VERIFY_WITH_TIMEOUT(outcome.ended(), 2000);
    QCOMPARE(outcome.events, QList<int>{DownloadTransfer::Failed});
    QVERIFY(QDir(folder.path()).isEmpty());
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
    QTest::addColumn<int>("silenceMs");
    TestHttpServer::Reply r;
    r.contentType = "image/jpeg";
    r.endlessHeaders = true;
    QTest::newRow("header lines that never end") << r << 500;
    r.endlessHeaders = false;
    r.body = "a picture after many header lines";
    r.extraHeaderLines = 160;
    QTest::newRow("more header lines than are read") << r << 4000;
}

void DownloadTest::badAnswerSpoilsNothingAfterIt() {
    QFETCH(TestHttpServer::Reply, reply);
    QFETCH(int, silenceMs);
    TestHttpServer hostile;  // its end also ends the answer that never ends
    hostile.serve("/bad.jpg", reply);
    hostile.serve("/good.jpg", "good picture", "image/jpeg");
    QTemporaryDir folder;
    QElapsedTimer clock;
    clock.start();
    {
        Outcome bad;
        const auto transfer = start(hostile.url("/bad.jpg"), folder.filePath("bad.jpg"), bad, silenceMs);
        QTRY_VERIFY_WITH_TIMEOUT(bad.ended(), 3000);
        QCOMPARE(bad.events.last(), int(DownloadTransfer::Failed));
    }
    // The next download, from the same server and from another, comes at once.
    server.serve("/good.jpg", "good picture", "image/jpeg");
    for (const QString& address : {hostile.url("/good.jpg"), server.url("/good.jpg")}) {
        clock.restart();
        Outcome good;
        const QString file = folder.filePath("good.jpg");
        const auto transfer = start(address, file, good);
        QTRY_VERIFY_WITH_TIMEOUT(good.ended(), 3000);
        QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(good.events.last(), int(DownloadTransfer::Finished));
        QCOMPARE(fileBytes(file), QByteArray("good picture"));
    }
}

VANTRELO_TEST_MAIN(DownloadTest)
#include "tst_download.moc"
