#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QScopeGuard>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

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
// Frees a caller stuck on a pipe, so a fault shows as a failure rather than a hung suite: after
// a while it opens the pipe at both ends and closes it again, which ends a blocked open, read
// or write. Says whether it had to.
class PipeRelease {
public:
    explicit PipeRelease(const QString& path)
        : m_path(QFile::encodeName(path)), m_thread([this] { run(); }) {}
    ~PipeRelease() {
        {
            const std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }
    bool wasNeeded() const { return m_needed; }

private:
    void run() {
        std::unique_lock lock(m_mutex);
        while (!m_wake.wait_for(lock, std::chrono::seconds(3), [this] { return m_done; })) {
            m_needed = true;
            const int fd = ::open(m_path.constData(), O_RDWR | O_NONBLOCK);
            if (fd < 0) continue;
            lock.unlock();
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            ::close(fd);
            lock.lock();
        }
    }
    const QByteArray m_path;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_done = false;
    std::atomic<bool> m_needed{false};
    std::thread m_thread;
};

// Runs `work` as a user without root's right to read every file (in a child process when
// this one runs as root); its result, or -1 when no such user could be had.
int asAnotherUser(const std::function<int()>& work) {
    if (geteuid() != 0) return work();
    const passwd* nobody = getpwnam("nobody");
    if (!nobody) return -1;
    const pid_t child = fork();
    if (child < 0) return -1;
    if (child == 0) {
        if (setgroups(0, nullptr) != 0 || setgid(nobody->pw_gid) != 0 || setuid(nobody->pw_uid) != 0)
            _exit(100);
        _exit(work());
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) == 100) return -1;
    return WEXITSTATUS(status);
}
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
    QTest::addColumn<QString>("kind");
    QTest::newRow("pipe") << "pipe";
    QTest::newRow("device") << "device";
}

void IniFileTest::otherKindsOfFileAreNeverOpened() {
    QFETCH(QString, kind);
    const QString path = fileWith({});
    const QByteArray name = QFile::encodeName(path);
    // The device is a node of its own like /dev/null: a write that replaced it harms nothing else.
    if (kind == "pipe")
        QCOMPARE(mkfifo(name.constData(), 0600), 0);
    else if (mknod(name.constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
        QSKIP("cannot make a device node here");
    auto remove = qScopeGuard([&] { QFile::remove(path); });
    const PipeRelease release(path);
    QVERIFY(!IniFile::read(path, "PZ", "LJ"));
    QVERIFY(!IniFile::write(path, "PZ", "LJ", "x"));
    QVERIFY(!release.wasNeeded());
    struct stat after;
    QCOMPARE(::stat(name.constData(), &after), 0);
    QCOMPARE(int(after.st_mode & S_IFMT), int(kind == "pipe" ? S_IFIFO : S_IFCHR));
}

// A file that is there but may not be read keeps every line: writing it back from what could
// be read would leave only the one key. Root reads every file, so the program runs as another
// user here.
void IniFileTest::unreadableFileIsLeftAlone() {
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
    const int outcome = asAnotherUser([&] {
        if (QFile(path).open(QIODevice::ReadOnly)) return 1;  // the setup failed, not the program
        if (IniFile::read(path, "PZ", "LJ")) return 2;
        if (IniFile::write(path, "PZ", "LJ", "new")) return 3;
        return 0;
    });
    if (outcome < 0) QSKIP("no other user to run as");
    QCOMPARE(outcome, 0);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    QCOMPARE(bytesOf(path), before);
}

VANTRELO_TEST_MAIN(IniFileTest)
#include "tst_inifile.moc"
