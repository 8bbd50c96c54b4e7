#pragma once

#include <QObject>
#include <QSemaphore>
#include <QString>
#include <QThread>
#include <atomic>
#include <type_traits>

// What the worker needs of the window that lists the pictures. Called on the UI thread only.
class PictureDownloadHost {
public:
    struct Picture {
        QString address;
        QString file;
    };
    virtual void releaseDownloadTasks() = 0;
    virtual void armDownloadTitle(int periodMs) = 0;
    virtual int pictureCount() const = 0;
    // The row's address and its file in the folder the window names now.
    virtual Picture picture(int row) const = 0;
    virtual void startPictureDownload(const Picture& picture) = 0;

protected:
    ~PictureDownloadHost() = default;
};

// The worker of one save run: downloads the listed pictures one after the other. It never
// touches a widget: every call on the host goes through a blocking call onto the UI thread,
// which does nothing once the run is told to stop.
class PictureDownloadRun : public QThread {
public:
    explicit PictureDownloadRun(PictureDownloadHost* host);
    ~PictureDownloadRun() override;

    // UI thread: ends the run and returns when the worker has left.
    void stop();
    // Any thread: a transfer has ended, so the worker need not sleep out its wait step.
    void wake() { m_wake.release(); }

    static constexpr int waitStepMs = 500;
    static constexpr int titleRefreshMs = 800;  // the title shows the byte figure this often

protected:
    void run() override;  // DownloadPictureList

private:
    template <class F>
    auto onUi(F f) {
        using R = std::invoke_result_t<F>;
        if constexpr (std::is_void_v<R>) {
            QMetaObject::invokeMethod(
                &m_bridge,
                [&] {
                    if (!m_stop) f();
                },
                Qt::BlockingQueuedConnection);
        } else {
            R result{};
            QMetaObject::invokeMethod(
                &m_bridge,
                [&] {
                    if (!m_stop) result = f();
                },
                Qt::BlockingQueuedConnection);
            return result;
        }
    }

    PictureDownloadHost* const m_host;
    QObject m_bridge;  // lives on the UI thread; the worker's calls are queued to it
    std::atomic<bool> m_stop{false};
    QSemaphore m_wake;
};
