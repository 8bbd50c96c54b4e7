#include <QTest>

#include "TestMain.h"
#include "platform/Shell.h"

class ShellTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        opened.clear();
        // The address as the browser would get it, not the text it came from.
        Shell::setRecorder({[this](const QUrl& u) { opened << u.toString(QUrl::FullyEncoded); }, {}});
    }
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
                           << "https://s.taobao.com/search?q=%E8%A3%99&s=40";
    QTest::newRow("upper-case scheme") << "HTTPS://www.taobao.com/"
                                       << "https://www.taobao.com/";
    QTest::newRow("upper-case host") << "http://WWW.TaoBao.COM/Item.htm"
                                     << "http://www.taobao.com/Item.htm";
    QTest::newRow("internationalised host") << "https://淘宝.中国/店"
                                            << "https://xn--pbt173b.xn--fiqs8s/%E5%BA%97";
    QTest::newRow("space in the path") << "https://img.taobao.com/a b.jpg"
                                       << "https://img.taobao.com/a%20b.jpg";
    QTest::newRow("protocol-relative") << "//item.taobao.com/item.htm?id=7"
                                       << "https://item.taobao.com/item.htm?id=7";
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
    QTest::newRow("three slashes") << "///etc/passwd"
                                   << "";
    QTest::newRow("one slash") << "https:/item.taobao.com/"
                               << "";
    QTest::newRow("space in the host") << "http://a b.com/"
                                       << "";
    QTest::newRow("user name before the host") << "https://item.taobao.com@other.example/"
                                               << "";
    QTest::newRow("user name and password") << "https://seller:secret@item.taobao.com/"
                                            << "";
    QTest::newRow("backslash before the path") << "http://item.taobao.com\\@other.example/"
                                               << "http://item.taobao.com/@other.example/";
    QTest::newRow("backslashes for slashes") << "https:\\\\item.taobao.com\\a.htm?q=\\"
                                             << "https://item.taobao.com/a.htm?q=%5C";
    QTest::newRow("blank in a dotted address") << "http://127.0.0. 1/"
                                               << "";
    QTest::newRow("tab in the host") << "http://item.taobao.com\t/"
                                     << "";
    QTest::newRow("empty user name") << "http://@item.taobao.com/"
                                     << "";
    QTest::newRow("scheme only") << "http://"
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
