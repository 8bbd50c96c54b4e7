#include "tools/PictureDownloadRun.h"

#include <QCoreApplication>
#include <QTimer>
#include <QTreeWidget>

#include "shell/Globals.h"
#include "tools/ItemDetailFetcher.h"
#include "ui_ItemDetailFetcher.h"

PictureDownloadRun::PictureDownloadRun(ItemDetailFetcher* window) : m_window(window) {}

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
    onUi([] { ItemDetailFetcher::releaseDownloadTasks(); });
    g->startedRowCounter = 0;
    g->pendingDownloads = 0;
    onUi([this] { m_window->时钟1->start(titleRefreshMs); });
    const int count = onUi([this] { return m_window->ui->超级列表框2->topLevelItemCount(); });
    for (int row = 0; row < count && !m_stop; ++row) {
        const auto [address, file] = onUi([this, row] {
            QTreeWidgetItem* item = m_window->ui->超级列表框2->topLevelItem(row);
            if (!item) return std::pair<QString, QString>();
            return std::pair(item->text(1), m_window->ui->编辑框_保存图片的文件夹->text() + item->text(0));
        });
        if (m_stop) break;
        onUi([&] { m_window->StartPictureDownload(address, file, QString(), QString()); });
        g->pendingDownloads += 1;
        while (g->pendingDownloads >= 1 && !m_stop) m_wake.tryAcquire(1, waitStepMs);
    }
}
