#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

// What some tests need of the operating system that only a POSIX system gives (a tmpfs: Linux
// alone). Elsewhere each says it cannot be had, and the tests that need it skip.
namespace SystemFixtures {

// Whether files have POSIX mode bits and a folder may hold pipes and devices.
bool isPosix();

// Whether this process runs as root, whom file mode bits do not stop.
bool runsAsRoot();

// A named pipe, or a character device like /dev/null (a node of its own: a write that replaced
// it harms nothing else).
enum class Node { Pipe, Device };
bool makeNode(const QString& path, Node kind);
bool isNode(const QString& path, Node kind);

// Leaves root for the user "nobody"; for a child process of its own, before it starts a thread.
bool becomeNobody();

// For the start of main(), while the process has one thread: a mount namespace of the process's
// own, so a tmpfs it mounts goes with it however it ends. False where that cannot be had.
bool keepMountsPrivate();

// A tmpfs of `bytes` mounted on a folder while the object lives (read-only if asked). It goes
// lazily, as a transfer may still hold a file on it.
class SmallDisk {
public:
    explicit SmallDisk(const QString& folder, bool readOnly = false, qint64 bytes = 1 << 20);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    // Mounting is not allowed here: the test skips.
    bool refused() const { return m_refused; }
    // Empty when the folder holds the disk asked for, else what is wrong with it.
    QString problem() const { return m_problem; }
    // Fills the disk with a file "filler", leaving about `room` bytes free. Writes no more than
    // the disk holds and nothing where the disk is not the one asked for; false then.
    bool fill(int room = 0);

private:
    QString m_folder;
    qint64 m_bytes;
    bool m_mounted = false;
    bool m_refused = false;
    QString m_problem;
};

// Frees a caller stuck on a pipe, so a fault shows as a failure rather than a hung suite: after
// a while it opens the pipe at both ends and closes it again, which ends a blocked open, read
// or write. Says whether it had to.
class PipeRelease {
public:
    explicit PipeRelease(const QString& path);
    ~PipeRelease();
    bool wasNeeded() const { return m_needed; }

private:
    void run();
    const QByteArray m_path;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_done = false;
    std::atomic<bool> m_needed{false};
    std::thread m_thread;
};

}  // namespace SystemFixtures
