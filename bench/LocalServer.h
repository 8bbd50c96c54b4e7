#pragma once

#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QThread>
#include <cstdio>
#include <functional>
#include <memory>

#include "TestHttpServer.h"

namespace Bench {

// The test server answering from a thread of its own, as another process would: a figure is
// then the client's, not the client's and the server's on one thread.
class LocalServer {
public:
    LocalServer() {
        m_context.moveToThread(&m_thread);
        m_thread.start();
        onServer([this](TestHttpServer*) { m_server = std::make_unique<TestHttpServer>(); });
    }
    ~LocalServer() {
        onServer([this](TestHttpServer*) { m_server.reset(); });
        m_thread.quit();
        m_thread.wait();
    }

    // Runs `work` on the server's thread and returns when it is done.
    void onServer(const std::function<void(TestHttpServer*)>& work) {
        QMetaObject::invokeMethod(
            &m_context, [&] { work(m_server.get()); }, Qt::BlockingQueuedConnection);
    }
    QString url(const QString& pathAndQuery) const { return m_server->url(pathAndQuery); }
    QStringList requests() {
        QStringList out;
        onServer([&](TestHttpServer* s) { out = s->requests(); });
        return out;
    }

private:
    QThread m_thread;
    QObject m_context;
    std::unique_ptr<TestHttpServer> m_server;
};

// Wall-clock milliseconds of one command-line curl run with these arguments, the event loop
// running meanwhile.
inline double curlMs(const QStringList& arguments) {
    QProcess curl;
    QEventLoop ran;
    QObject::connect(&curl, &QProcess::finished, &ran, &QEventLoop::quit);
    QElapsedTimer clock;
    clock.start();
    curl.start(QStringLiteral("curl"),
               QStringList{QStringLiteral("--silent"), QStringLiteral("--noproxy"), QStringLiteral("*")} +
                   arguments);
    ran.exec();
    const double ms = clock.nsecsElapsed() / 1e6;
    if (curl.exitStatus() != QProcess::NormalExit || curl.exitCode() != 0)
        std::printf("curl ended with %d\n", curl.exitCode());
    return ms;
}

}  // namespace Bench
