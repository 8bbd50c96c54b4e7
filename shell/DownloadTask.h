#pragma once

#include <QObject>
#include <QString>
#include <memory>

#include "platform/net/DownloadService.h"

// One picture download of the item-detail fetcher's save run. Made, read and released on
// the UI thread, as the run and the transfers' notifications are.
struct DownloadTask {
    enum State { Created = 0, Started = 1, FailedOrShort = 2, Complete = 3 };

    int state = Created;
    QString sourceUrl;
    QString targetFile;
    std::unique_ptr<DownloadTransfer> transfer;  // released (and ended) with the task
    qint64 total = 0;                            // size announced when the transfer started
    QString spare;

    bool finished() const { return state == FailedOrShort || state == Complete; }
};
