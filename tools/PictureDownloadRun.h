#pragma once

#include <QObject>
#include <QSemaphore>
#include <QThread>
#include <atomic>
#include <type_traits>

class ItemDetailFetcher;

// The worker of one save run: downloads the fetcher's listed pictures one after the other.
// It never touches a widget: every read or write of the window goes through a blocking call
// onto the UI thread, which does nothing once the run is told to stop.
class PictureDownloadRun : public QThread {
public:
    explicit PictureDownloadRun(ItemDetailFetcher* window);
    ~PictureDownloadRun() override;

    // UI thread: ends the run and returns when the worker has left.
    void stop();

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

    ItemDetailFetcher* const m_window;
    QObject m_bridge;  // lives on the UI thread; the worker's calls are queued to it
    std::atomic<bool> m_stop{false};
    QSemaphore m_wake;
};
