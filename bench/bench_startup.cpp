// Placeholder so the bench tree always has one program; real cases live beside it.
#include "BenchReport.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Bench::report("process with the application object, peak memory", Bench::peakRssMiB(), "MiB",
                  "start-up figures no worse than today (scripts/measure-startup.sh)");
    return 0;
}
