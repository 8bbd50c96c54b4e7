#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include "ChildJob.h"
#include "SystemFixtures.h"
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
    void refusedWritesLeaveTheFile_data();
    void refusedWritesLeaveTheFile();
    void otherKindsOfFileAreNeverOpened_data();
    void otherKindsOfFileAreNeverOpened();
    void unreadableFileIsLeftAlone();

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
static const QByteArray mark("\xEF\xBB\xBF");  // UTF-8 byte-order mark

static QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("unreadable");
}

namespace {
// What the program makes of a file it may not read, in a process that may not: a code for
// the test below. The process must reach the file, or the test would prove nothing.
int unreadableFileJob(const QStringList& arguments) {
    const QString path = arguments.value(0);
    if (!QFileInfo::exists(path)) return 1;
    if (QFile(path).open(QIODevice::ReadOnly)) return 2;
    if (IniFile::read(path, "PZ", "LJ")) return 3;
    if (IniFile::write(path, "PZ", "LJ", "new")) return 4;
    return 0;
}
const bool unreadableFileJobAdded = ChildJob::add("unreadable-file", &unreadableFileJob);
}  // namespace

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
    QTest::newRow("gbk, lf only, names in other case")
        << QByteArray("[pz]\nlj = " + gbk(QStringLiteral("D:\\宝贝\\")) + " \n") << true << R"(D:\宝贝\)";
    QTest::newRow("quotes taken off") << QByteArray("[PZ]\r\nLJ=\"D:\\a b\\\"\r\n") << true << R"(D:\a b\)";
    QTest::newRow("key of the next section") << QByteArray("[PZ]\r\n[QQ]\r\nLJ=a\r\n") << false << QString();
    QTest::newRow("utf-8 mark") << QByteArray(mark + "[PZ]\r\nLJ=" + QStringLiteral("D:\\宝贝\\").toUtf8() +
                                              "\r\n")
                                << true << R"(D:\宝贝\)";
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
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("after");
    const QString folder = R"(D:\pics, new\)";
    const QByteArray other =
        "; " + gbk(QStringLiteral("说明")) + "\r\n[effects]\r\nscreenshotProgram=a.exe\r\n";
    QTest::newRow("new file") << QByteArray() << folder << QByteArray("[PZ]\r\nLJ=D:\\pics, new\\\r\n");
    QTest::newRow("section added after others")
        << other << folder << QByteArray(other + "[PZ]\r\nLJ=D:\\pics, new\\\r\n");
    QTest::newRow("value replaced, the rest kept")
        << QByteArray("[PZ]\r\nX=1\r\nlj=old\r\n\r\n" + other) << folder
        << QByteArray("[PZ]\r\nX=1\r\nLJ=D:\\pics, new\\\r\n\r\n" + other);
    QTest::newRow("key added at the end of its section")
        << QByteArray("[PZ]\r\nX=1\r\n\r\n" + other) << folder
        << QByteArray("[PZ]\r\nX=1\r\nLJ=D:\\pics, new\\\r\n\r\n" + other);
    // Line breaks stay as each line had them; added lines break as the file does.
    QTest::newRow("lf file") << QByteArray("[A]\nb=1\n[PZ]\nLJ=old\n") << "x"
                             << QByteArray("[A]\nb=1\n[PZ]\nLJ=x\n");
    QTest::newRow("lf file, section added")
        << QByteArray("[A]\nb=1\n") << "x" << QByteArray("[A]\nb=1\n[PZ]\nLJ=x\n");
    QTest::newRow("mixed breaks, only the changed line rewritten")
        << QByteArray("[PZ]\nLJ=old\r\n;c\n") << "x" << QByteArray("[PZ]\nLJ=x\r\n;c\n");
    QTest::newRow("last line without a break")
        << QByteArray("[PZ]\r\nLJ=old") << "x" << QByteArray("[PZ]\r\nLJ=x");
    QTest::newRow("key added behind a last line without a break")
        << QByteArray("[PZ]\r\nX=1") << "x" << QByteArray("[PZ]\r\nX=1\r\nLJ=x");
    QTest::newRow("utf-8 mark kept, the text stays utf-8")
        << QByteArray(mark + "[PZ]\r\nLJ=old\r\n") << QStringLiteral("D:\\宝贝\\")
        << QByteArray(mark + "[PZ]\r\nLJ=" + QStringLiteral("D:\\宝贝\\").toUtf8() + "\r\n");
}

void IniFileTest::write() {
    QFETCH(QByteArray, before);
    QFETCH(QString, value);
    QFETCH(QByteArray, after);
    const QString path = fileWith(before);
    QVERIFY(IniFile::write(path, "PZ", "LJ", value));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), after);
    QCOMPARE(IniFile::read(path, "PZ", "LJ").value_or("absent"), value);
}

// A write that cannot be done whole is reported and changes nothing.
void IniFileTest::refusedWritesLeaveTheFile_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("missing folder") << "no-such-folder/1.ini"
                                    << "x" << false;
    QTest::newRow("read-only file") << "1.ini"
                                    << "x" << true;
    QTest::newRow("line feed in the value") << "1.ini"
                                            << "x\n[PZ]\nLJ=y" << false;
    QTest::newRow("cr lf in the value") << "1.ini"
                                        << "x\r\nK=1" << false;
    QTest::newRow("cr in the value") << "1.ini"
                                     << "x\rK=1" << false;
}

void IniFileTest::refusedWritesLeaveTheFile() {
    QFETCH(QString, file);
    QFETCH(QString, value);
    QFETCH(bool, readOnly);
    const QByteArray before("[PZ]\r\nLJ=old\r\n");
    fileWith(before);
    const QString path = dir.filePath(file);
    if (readOnly)
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    auto restore = qScopeGuard([&] { QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner); });
    QVERIFY(!IniFile::write(path, "PZ", "LJ", value));
    QCOMPARE(IniFile::read(path, "PZ", "LJ").value_or("absent"), QFile::exists(path) ? "old" : "absent");
    if (QFile::exists(path)) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), before);
    }
}

// A pipe would hold the program in open() until something writes to it, a device may never
// end: neither is read nor written.
void IniFileTest::otherKindsOfFileAreNeverOpened_data() {
    QTest::addColumn<SystemFixtures::Node>("kind");
    QTest::newRow("pipe") << SystemFixtures::Node::Pipe;
    QTest::newRow("device") << SystemFixtures::Node::Device;
}

void IniFileTest::otherKindsOfFileAreNeverOpened() {
    QFETCH(SystemFixtures::Node, kind);
    if (!SystemFixtures::isPosix()) QSKIP("pipes and devices with a name in a folder are POSIX's");
    const QString path = fileWith({});
    const bool made = SystemFixtures::makeNode(path, kind);
    if (!made && kind == SystemFixtures::Node::Device) QSKIP("cannot make a device node here");
    QVERIFY(made);
    auto remove = qScopeGuard([&] { QFile::remove(path); });
    const SystemFixtures::PipeRelease release(path);
    QVERIFY(!IniFile::read(path, "PZ", "LJ"));
    QVERIFY(!IniFile::write(path, "PZ", "LJ", "x"));
    QVERIFY(!release.wasNeeded());
    QVERIFY(SystemFixtures::isNode(path, kind));
}

// A file that is there but may not be read keeps every line: writing it back from what could
// be read would leave only the one key. Root reads every file, so the program runs as another
// user here, in a process of its own.
void IniFileTest::unreadableFileIsLeftAlone() {
    if (!SystemFixtures::isPosix()) QSKIP("a file only the mode bits keep from being read is POSIX's");
    const QByteArray before("; " + gbk(QStringLiteral("说明")) +
                            "\r\n[effects]\r\nscreenshotProgram=a.exe\r\n[PZ]\r\nLJ=old\r\n");
    const QString path = fileWith(before);
    // Anyone may make files in the folder and write the file, but none may read it.
    QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                  QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                                  QFile::ReadOther | QFile::WriteOther | QFile::ExeOther));
    QVERIFY(QFile::setPermissions(path, QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther));
    auto restore = qScopeGuard([&] {
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    });
    const ChildJob::Outcome outcome = ChildJob::run("unreadable-file", {path}, ChildJob::User::Nobody);
    if (outcome.status == ChildJob::Outcome::NoOtherUser) QSKIP("no other user to run as");
    QVERIFY2(outcome.status == ChildJob::Outcome::Ended, qPrintable(outcome.error));
    const char* const fault[] = {"", "the other user cannot reach the file: a folder above it is closed",
                                 "the other user may read the file", "the file was read",
                                 "the file was written"};
    QVERIFY2(outcome.exitCode == 0,
             outcome.exitCode >= 0 && outcome.exitCode < 5 ? fault[outcome.exitCode] : "the job failed");
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    QCOMPARE(bytesOf(path), before);
}

VANTRELO_TEST_MAIN(IniFileTest)
#include "tst_inifile.moc"
