/*
 * Sets up and checks system conditions for tests: the user, special files, private mounts, a small
 * tmpfs and the release of blocked pipe opens. Failures come back as return values or stored
 * state. SmallDisk holds its mount until destruction, and fill() refuses to write unless the
 * constructor's checks passed. PipeRelease runs a thread for its whole life and shares its state
 * with it under a mutex.
 */
#include "SystemFixtures.h"

#include "ProcessLoad.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <chrono>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#include <linux/magic.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/statfs.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>
#endif

namespace SystemFixtures {

bool isPosix() {
#ifdef Q_OS_UNIX
    return true;
#else
    return false;
#endif
}

bool runsAsRoot() {
#ifdef Q_OS_UNIX
    return geteuid() == 0;
#else
    return false;
#endif
}

bool makeNode(const QString& path, Node kind) {
#ifdef Q_OS_UNIX
    const QByteArray name = QFile::encodeName(path);
    if (kind == Node::Pipe) return mkfifo(name.constData(), 0600) == 0;
    return mknod(name.constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
#else
    Q_UNUSED(path);
    Q_UNUSED(kind);
    return false;
#endif
}

bool isNode(const QString& path, Node kind) {
#ifdef Q_OS_UNIX
    struct stat info;
    // stat() follows symbolic links, so a link to a pipe counts as a pipe.
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) return false;
    return (info.st_mode & S_IFMT) == (kind == Node::Pipe ? S_IFIFO : S_IFCHR);
#else
    Q_UNUSED(path);
    Q_UNUSED(kind);
    return false;
#endif
}

bool becomeNobody() {
#ifdef Q_OS_UNIX
    const passwd* nobody = getpwnam("nobody");
    if (!nobody) return false;
    // setuid() comes last because it gives up the privilege the other two calls need. A failure
    // partway leaves the earlier changes in place.
    return setgroups(0, nullptr) == 0 && setgid(nobody->pw_gid) == 0 && setuid(nobody->pw_uid) == 0;
#else
    return false;
#endif
}

bool keepMountsPrivate() {
#ifdef Q_OS_LINUX
    // A thread started before would stay behind in the shared namespace and see other folders.
    if (ProcessLoad::threads() != 1)
        return false;
    if (unshare(CLONE_NEWNS) != 0) return false;
    // The new namespace's mounts can still propagate to the old one until the whole tree is made
    // private.
    return mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
#else
    return false;
#endif
}

SmallDisk::SmallDisk(const QString& folder, bool readOnly, qint64 bytes) : m_folder(folder), m_bytes(bytes) {
#ifdef Q_OS_LINUX
    const QByteArray path = QFile::encodeName(folder);
    struct stat before, after;
    if (::stat(path.constData(), &before) != 0) {
        m_problem = QStringLiteral("no folder %1").arg(folder);
        return;
    }
    const QByteArray options = "size=" + QByteArray::number(bytes);
    if (mount("tmpfs", path.constData(), "tmpfs", readOnly ? MS_RDONLY : 0, options.constData()) != 0) {
        // Saved at once, as later calls may overwrite errno.
        const int error = errno;
        m_refused = error == EPERM;
        m_problem = QStringLiteral("mount: %1").arg(qt_error_string(error));
        return;
    }
    // Set before the checks, so the destructor also unmounts a disk that fails them.
    m_mounted = true;
    // Only what the folder holds now counts: a file written on anything else would fill that.
    struct statfs disk;
    struct statvfs flags;
    // An unchanged st_dev means the path still leads to the earlier filesystem. The size check
    // leaves slack because tmpfs rounds up to whole pages: with 4096-byte pages, 10000 bytes
    // become 12288.
    if (::stat(path.constData(), &after) != 0 || after.st_dev == before.st_dev ||
        statfs(path.constData(), &disk) != 0 || statvfs(path.constData(), &flags) != 0)
        m_problem = QStringLiteral("nothing was mounted on %1").arg(folder);
    else if (disk.f_type != TMPFS_MAGIC)
        m_problem = QStringLiteral("%1 is not a tmpfs").arg(folder);
    else if (const qint64 total = qint64(disk.f_blocks) * qint64(disk.f_bsize);
             total < bytes || total > bytes + 65536)
        m_problem = QStringLiteral("%1 holds %2 bytes, not %3").arg(folder).arg(total).arg(bytes);
    else if (bool(flags.f_flag & ST_RDONLY) != readOnly)
        m_problem = QStringLiteral("%1 is %2").arg(folder, readOnly ? "writable" : "read-only");
#else
    Q_UNUSED(readOnly);
    m_refused = true;
#endif
}

SmallDisk::~SmallDisk() {
#ifdef Q_OS_LINUX
    // MNT_DETACH takes the mount out of the tree even while files on it are open.
    if (m_mounted && umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH) != 0)
        qWarning("cannot unmount %s: %s", qPrintable(m_folder), qPrintable(qt_error_string(errno)));
#endif
}

bool SmallDisk::fill(int room) {
    if (!m_mounted || !m_problem.isEmpty()) return false;
    // This file claims its space first; removing it once the disk is full leaves about room bytes
    // free.
    QFile reserve(QDir(m_folder).filePath(QStringLiteral("reserve")));
    if (room > 0 && (!reserve.open(QIODevice::WriteOnly) || reserve.write(QByteArray(room, 'r')) != room))
        return false;
    reserve.close();
    QFile filler(QDir(m_folder).filePath(QStringLiteral("filler")));
    // Unbuffered, so each write reports what the disk accepted, not what Qt's buffer took.
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
    const QByteArray block(4096, 'f');
    // One block more than the disk holds must fail.
    bool full = false;
    // For 8192 bytes, blocks start at 0, 4096 and 8192, and the third must fail.
    for (qint64 written = 0; written <= m_bytes && !full;) {
        const qint64 n = filler.write(block);
        full = n <= 0;
        written += n;
    }
    filler.close();
    reserve.remove();
    return full;
}

// The thread starts during member initialization, so what run() uses must be declared before
// m_thread.
PipeRelease::PipeRelease(const QString& path)
    : m_path(QFile::encodeName(path)), m_thread([this] { run(); }) {}

PipeRelease::~PipeRelease() {
    {
        // Changing the flag under the mutex keeps the wake-up from falling between the thread's
        // test and its sleep. The lock must be released before join(), since run() needs it to
        // finish.
        const std::lock_guard lock(m_mutex);
        m_done = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

void PipeRelease::run() {
    std::unique_lock lock(m_mutex);
    // False means three seconds passed without m_done, so an object destroyed sooner leaves
    // m_needed untouched.
    while (!m_wake.wait_for(lock, std::chrono::seconds(3), [this] { return m_done; })) {
        m_needed = true;
#ifdef Q_OS_UNIX
        // On Linux, opening a pipe for both reading and writing does not wait for a peer, and it
        // lets an open blocked on either end go through.
        const int fd = ::open(m_path.constData(), O_RDWR | O_NONBLOCK);
        if (fd < 0) continue;
        // Lets the destructor set m_done during the pause; wait_for() tests the flag before
        // sleeping, so a notification sent meanwhile is not lost.
        lock.unlock();
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        ::close(fd);
        lock.lock();
#endif
    }
}

}  // namespace SystemFixtures
