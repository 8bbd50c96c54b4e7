#pragma once

#include <QObject>
#include <QString>

#include <memory>

// One picture download of the item-detail fetcher's save run.
struct DownloadTask {
    enum State { Created = 0, Started = 1, FailedOrShort = 2, Complete = 3 };

    int state = Created;
    QString sourceUrl;
    QString targetFile;
    std::unique_ptr<QObject> transfer;  // the download service's transfer object
    qint64 total = 0;                   // size announced when the transfer started
    QString spare;
};
