/*
 * Sets process-wide environment variables, judging root by the effective user id and keeping any
 * QT_QUICK_BACKEND already present.
 */
#include "platform/WebEngineSetup.h"

#include <QCoreApplication>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

void prepareWebEngine() {
#ifdef Q_OS_UNIX
    if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
#endif
    if (!qEnvironmentVariableIsSet("QT_QUICK_BACKEND")) qputenv("QT_QUICK_BACKEND", "software");
}
