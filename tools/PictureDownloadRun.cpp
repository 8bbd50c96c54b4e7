#include "tools/PictureDownloadRun.h"

#include <utility>

#include "shell/Globals.h"

PictureDownloadRun::PictureDownloadRun(PictureDownloadHost* host) : m_host(host) {}

void PictureDownloadRun::start() {
    Globals* g = globals();
    if (!g) return;
    m_host->releaseDownloadTasks();
    g->startedRowCounter = 0;
    g->pendingDownloads = 0;
    m_host->armDownloadTitle(titleRefreshMs);
    m_count = m_host->pictureCount();  // read once, as the rows were when the run began
    m_next = 0;
    m_running = true;
    goOnLater();
}

void PictureDownloadRun::pictureEnded() {
    if (m_running) goOnLater();
}

void PictureDownloadRun::goOnLater() {
    // From the event loop: a picture that fails at once would otherwise start the next one
    // inside its own notification, row after row on one stack.
    if (std::exchange(m_goOnQueued, true)) return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_goOnQueued = false;
            startNext();
        },
        Qt::QueuedConnection);
}

void PictureDownloadRun::startNext() {
    Globals* g = globals();
    if (!m_running || !g) return;
    if (g->pendingDownloads >= 1) return;  // the end notification brings the run back here
    if (m_next >= m_count) {
        m_running = false;
        return;
    }
    const PictureDownloadHost::Picture picture = m_host->picture(m_next++);
    m_host->startPictureDownload(picture);
    g->pendingDownloads += 1;
}
