#pragma once

#include <QApplication>
#include <QTest>

#include "ChildJob.h"
#include "platform/WebEngineSetup.h"
#include "platform/net/Session.h"
#include "shell/RunProgram.h"

// The main() of every suite: offscreen windows, the web engine and Qt's own texts prepared
// as the program does. Started for a child job, the executable does that job alone.
// `BeforeThreads` runs first, while the process has one thread.
#define VANTRELO_TEST_MAIN_WITH(TestClass, BeforeThreads)                                            \
    int main(int argc, char** argv) {                                                                \
        if (const int job = ChildJob::doRequested(argc, argv); job >= 0) return job;                 \
        BeforeThreads();                                                                             \
        const Session::Library network;                                                              \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen"); \
        prepareWebEngine();                                                                          \
        QApplication app(argc, argv);                                                                \
        LoadQtTranslations();                                                                        \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                     \
        TestClass tc;                                                                                \
        QTEST_SET_MAIN_SOURCE_PATH                                                                   \
        return QTest::qExec(&tc, argc, argv);                                                        \
    }

#define VANTRELO_TEST_MAIN(TestClass) VANTRELO_TEST_MAIN_WITH(TestClass, [] {})
