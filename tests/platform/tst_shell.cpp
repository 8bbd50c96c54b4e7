/*
 * Feeds addresses to Shell::openUrl while a recorder collects what would have been opened. Each
 * data row pairs an address with the exact string expected in the recorder, and an empty string
 * means that the call must be refused. The return value and the recorded list are checked
 * together, so a refusal that still opens something fails.
 */
#include <QTest>

#include "TestMain.h"
#include "platform/Shell.h"

class ShellTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before each data row, so the list holds the addresses of a single call.
    // The recorder captures this object and appends to its list.
    void init() {
        opened.clear();
        Shell::setRecorder({[this](const QString& u) { opened << u; }, {}});
    }
    // The recorder refers to this object, so it is replaced by an empty one before the object goes
    // away.
    void cleanupTestCase() { Shell::setRecorder({}); }

    void onlyWebAddressesOpen_data();
    void onlyWebAddressesOpen();

private:
    QStringList opened;
};

void ShellTest::onlyWebAddressesOpen_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("opens");  // empty: nothing is opened
    QTest::newRow("http") << "http://item.taobao.com/item.htm?id=41000003"
                          << "http://item.taobao.com/item.htm?id=41000003";
    QTest::newRow("https") << "https://s.taobao.com/search?q=裙&s=40"
                           << "https://s.taobao.com/search?q=裙&s=40";
    QTest::newRow("upper-case scheme") << "HTTPS://www.taobao.com/"
                                       << "HTTPS://www.taobao.com/";
    QTest::newRow("protocol-relative") << "//item.taobao.com/item.htm?id=7"
                                       << "https://item.taobao.com/item.htm?id=7";
    // Surrounding blanks and the line end are dropped first; only then does the text start with
    // the two slashes that get https: put in front.
    QTest::newRow("spaces around") << "  //item.taobao.com/a\r\n"
                                   << "https://item.taobao.com/a";
    QTest::newRow("file") << "file:///etc/passwd"
                          << "";
    QTest::newRow("bare path") << "/usr/bin/xterm"
                               << "";
    QTest::newRow("relative path") << "item.htm?id=7"
                                   << "";
    QTest::newRow("host without scheme") << "www.taobao.com"
                                         << "";
    QTest::newRow("javascript") << "javascript:alert(1)"
                                << "";
    QTest::newRow("smb") << "smb://server/share"
                         << "";
    QTest::newRow("mailto") << "mailto:a@b.c"
                            << "";
    QTest::newRow("http without host") << "http:///etc/passwd"
                                       << "";
    // This also starts with two slashes, but no host follows them, so adding https: would not give
    // a usable web address.
    QTest::newRow("three slashes") << "///etc/passwd"
                                   << "";
    QTest::newRow("empty") << ""
                           << "";
}

void ShellTest::onlyWebAddressesOpen() {
    QFETCH(QString, address);
    QFETCH(QString, opens);
    QCOMPARE(Shell::openUrl(address), !opens.isEmpty());
    QCOMPARE(opened, opens.isEmpty() ? QStringList() : QStringList{opens});
}

VANTRELO_TEST_MAIN(ShellTest)
#include "tst_shell.moc"
