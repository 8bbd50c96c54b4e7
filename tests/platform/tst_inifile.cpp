/*
 * Puts small ini files into a temporary directory and checks what IniFile::read and IniFile::write
 * make of them. Each data row gives the starting bytes. A read row adds whether a value is found
 * and which one, and a write row adds the complete file expected afterwards. Every write row is
 * also read back through IniFile::read, so the two directions must agree.
 */
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include "TestMain.h"
#include "platform/IniFile.h"

// The ini file as Windows reads and writes it: the other lines stay byte for byte.
class IniFileTest : public QObject {
    Q_OBJECT

private slots:
    void read_data();
    void read();
    void write_data();
    void write();
    void unwritableFileIsReported();

private:
    // All slots and rows share one directory and one file name, so the previous file is removed
    // first. A null array then leaves no file at all, while an empty but non-null one would create
    // a file of zero bytes.
    QString fileWith(const QByteArray& bytes) {
        const QString path = dir.filePath("1.ini");
        QFile f(path);
        f.remove();
        if (!bytes.isNull() && f.open(QIODevice::WriteOnly)) f.write(bytes);
        return path;
    }
    QTemporaryDir dir;
};

static QByteArray gbk(const QString& text) { return QStringEncoder("GBK").encode(text); }

void IniFileTest::read_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("value");
    QTest::newRow("no file") << QByteArray() << false << QString();
    QTest::newRow("other section") << QByteArray("[XX]\r\nLJ=a\r\n") << false << QString();
    QTest::newRow("other key") << QByteArray("[PZ]\r\nLX=a\r\n") << false << QString();
    QTest::newRow("empty value") << QByteArray("[PZ]\r\nLJ=\r\n") << true << QString();
    QTest::newRow("backslashes as written")
        << QByteArray("[PZ]\r\nLJ=D:\\new\\taobao\\\r\n") << true << R"(D:\new\taobao\)";
    // Section and key match in any case, and the blanks around the equals sign and at the line end
    // do not belong to the value.
    QTest::newRow("gbk, lf only, names in other case")
        << QByteArray("[pz]\nlj = " + gbk(QStringLiteral("D:\\宝贝\\")) + " \n") << true << R"(D:\宝贝\)";
    QTest::newRow("quotes taken off") << QByteArray("[PZ]\r\nLJ=\"D:\\a b\\\"\r\n") << true << R"(D:\a b\)";
    // The search must stop at the next section header: the LJ under [QQ] does not count for PZ.
    QTest::newRow("key of the next section") << QByteArray("[PZ]\r\n[QQ]\r\nLJ=a\r\n") << false << QString();
}

void IniFileTest::read() {
    QFETCH(QByteArray, file);
    QFETCH(bool, found);
    QFETCH(QString, value);
    const auto got = IniFile::read(fileWith(file), "PZ", "LJ");
    QCOMPARE(got.has_value(), found);
    if (found) QCOMPARE(*got, value);
}

void IniFileTest::write_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    const QByteArray other =
        "; " + gbk(QStringLiteral("说明")) + "\r\n[effects]\r\nscreenshotProgram=a.exe\r\n";
    QTest::newRow("new file") << QByteArray() << QByteArray("[PZ]\r\nLJ=D:\\pics, new\\\r\n");
    QTest::newRow("section added after others")
        << other << QByteArray(other + "[PZ]\r\nLJ=D:\\pics, new\\\r\n");
    // The line keeps its place after X=1, but its key takes the caller's spelling, so lj becomes
    // LJ.
    QTest::newRow("value replaced, the rest kept")
        << QByteArray("[PZ]\r\nX=1\r\nlj=old\r\n\r\n" + other)
        << QByteArray("[PZ]\r\nX=1\r\nLJ=D:\\pics, new\\\r\n\r\n" + other);
    // The new line follows X=1 and precedes the blank line that separates the sections.
    QTest::newRow("key added at the end of its section")
        << QByteArray("[PZ]\r\nX=1\r\n\r\n" + other)
        << QByteArray("[PZ]\r\nX=1\r\nLJ=D:\\pics, new\\\r\n\r\n" + other);
}

void IniFileTest::write() {
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    const QString path = fileWith(before);
    QVERIFY(IniFile::write(path, "PZ", "LJ", R"(D:\pics, new\)"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), after);
    // A missing value becomes "absent", which fails the comparison instead of dereferencing an
    // empty optional.
    QCOMPARE(IniFile::read(path, "PZ", "LJ").value_or("absent"), QStringLiteral(R"(D:\pics, new\)"));
}

void IniFileTest::unwritableFileIsReported() {
    QVERIFY(!IniFile::write(dir.filePath("no-such-folder/1.ini"), "PZ", "LJ", "x"));
}

VANTRELO_TEST_MAIN(IniFileTest)
#include "tst_inifile.moc"
