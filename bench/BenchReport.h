#pragma once

#include <QElapsedTimer>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX  // std::min below
#endif
#include <windows.h>
// After windows.h: psapi.h needs its types.
#include <psapi.h>
#else
#include <sys/resource.h>
#endif

// One line per case: the figure, the floor measured in the same run, their ratio and the
// target, so a reader sees at once which case is off.
namespace Bench {

// Best of `runs` wall-clock times of `work`, in milliseconds.
inline double bestMs(const std::function<void()>& work, int runs = 3) {
    double best = 1e300;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        work();
        best = std::min(best, t.nsecsElapsed() / 1e6);
    }
    return best;
}

// The middle one of an odd number of figures (of an even number, the upper middle one).
inline double median(std::vector<double> figures) {
    if (figures.empty()) return 0;
    std::sort(figures.begin(), figures.end());
    return figures[figures.size() / 2];
}

// Peak resident memory of this process so far, in MiB.
inline double peakRssMiB() {
#ifdef _WIN32
    PROCESS_MEMORY_COUNTERS counters{};
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters)) return 0;
    return counters.PeakWorkingSetSize / (1024.0 * 1024.0);
#else
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss / 1024.0;  // KiB on Linux
#endif
}

inline void report(const char* work, double figure, double floor, const char* unit, const char* target) {
    const double ratio = floor > 0 ? figure / floor : 0;
    std::printf("%-58s %12.2f %-4s floor %10.2f %-4s ratio %7.2fx   target: %s\n", work, figure, unit,
                floor, unit, ratio, target);
    std::fflush(stdout);
}

// A figure without a floor (a throughput, a memory ceiling).
inline void report(const char* work, double figure, const char* unit, const char* target) {
    std::printf("%-58s %12.2f %-4s %38s target: %s\n", work, figure, unit, "", target);
    std::fflush(stdout);
}

}  // namespace Bench
