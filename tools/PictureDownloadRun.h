#pragma once

#include <QObject>
#include <QString>

// What a save run needs of the window that lists the pictures.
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

// One save run: the listed pictures one after the other, in list order, on the thread of the
// window and of the transfers. The next picture starts from the event loop once the counter
// of pending downloads is back at 0, never inside the notification that lowered it. Deleting
// the run ends it; the transfer under way is the task list's to end.
class PictureDownloadRun : public QObject {
public:
    explicit PictureDownloadRun(PictureDownloadHost* host);

    // DownloadPictureList: empties the task list, resets the counters, arms the title and
    // starts the first picture from the event loop.
    void start();
    // A transfer of the run has ended: go on once nothing is pending.
    void pictureEnded();
    bool isRunning() const { return m_running; }

    static constexpr int titleRefreshMs = 800;  // the title shows the byte figure this often

private:
    void startNext();
    void goOnLater();

    PictureDownloadHost* const m_host;
    int m_count = 0;
    int m_next = 0;
    bool m_running = false;
    bool m_goOnQueued = false;
};
