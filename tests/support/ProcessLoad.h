#pragma once

#include <QDir>
#include <QTest>
#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif

// What the test process itself costs: its threads and the processor time it has used.
namespace ProcessLoad {

inline int threads() {
#ifdef Q_OS_LINUX
    return int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
#else
    return 0;
#endif
}

inline qint64 cpuMs() {
#ifdef Q_OS_UNIX
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return qint64(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000 +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000;
#else
    return 0;
#endif
}

// The processor time the process uses while the event loop runs, without work of its own, for ms.
inline qint64 cpuMsWhileIdle(int ms) {
    const qint64 before = cpuMs();
    QTest::qWait(ms);
    return cpuMs() - before;
}

}  // namespace ProcessLoad
