#include "tools/PictureDownloadRun.h"

#include <QCoreApplication>

#include "shell/Globals.h"

PictureDownloadRun::PictureDownloadRun(PictureDownloadHost* host) : m_host(host) {}

PictureDownloadRun::~PictureDownloadRun() { stop(); }

void PictureDownloadRun::stop() {
    m_stop = true;
    m_wake.release();
    // The worker may be waiting for a call onto this thread: answer those (they do nothing
    // now) until it has left.
    while (!wait(5)) QCoreApplication::sendPostedEvents(&m_bridge, QEvent::MetaCall);
}

void PictureDownloadRun::run() {
    Globals* g = globals();
    onUi([this] { m_host->releaseDownloadTasks(); });
    g->startedRowCounter = 0;
    g->pendingDownloads = 0;
    onUi([this] { m_host->armDownloadTitle(titleRefreshMs); });
    const int count = onUi([this] { return m_host->pictureCount(); });
    for (int row = 0; row < count && !m_stop; ++row) {
        const PictureDownloadHost::Picture picture = onUi([this, row] { return m_host->picture(row); });
        if (m_stop) break;
        onUi([&] { m_host->startPictureDownload(picture); });
        g->pendingDownloads += 1;
        // Woken when the transfer ends; the step only bounds the wait between checks.
        while (g->pendingDownloads >= 1 && !m_stop) m_wake.tryAcquire(1, waitStepMs);
    }
}
