#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>

#include "platform/net/CurlTransfer.h"

class QFile;

// One address into one file. A transfer reports through its event routine, always on the
// thread the service lives on (the UI thread): Started with the announced size (-1 when the
// server announces none, or sends the picture compressed), Progress, Finished with the bytes
// received, Failed. The file is written under a temporary name beside the picture and only
// takes its own name when the transfer ended whole (as many bytes as announced, every chunk
// and every compressed stream to its end) and every write and the last flush succeeded, so a
// failed, empty, short, broken or unwritable transfer leaves no file behind and an older file
// of that name untouched. The disk is not synced: the system writes the bytes out in its own
// time. A new picture gets the permissions any file the user makes gets, an earlier one keeps
// its own. On Windows, where a viewer or a virus scan may hold the old picture open for a
// moment, taking its name is tried again for about a second before the transfer fails. A
// picture sent compressed is saved decoded. An address WebAddress::parse does not take, or one the
// session's policy refuses (on any redirect hop), fails.
class DownloadTransfer : public CurlTransfer {
    Q_OBJECT

public:
    enum Event { Started = 3, Finished = 4, Failed = 9, Progress = 16 };
    using EventRoutine = std::function<void(int type, qint64 value, int taskId)>;

    struct Settings {
        QString sourceUrl;
        QString targetFile;
        QString userName;  // used only together with a password
        QString password;
        int silenceMs = 4000;  // no byte for this long ends the transfer as failed
        EventRoutine onEvent;
    };

    ~DownloadTransfer() override;

    int taskId() const { return m_taskId; }
    qint64 received() const { return m_received; }
    bool isRunning() const { return CurlTransfer::isRunning() || m_addressRefused || m_nameRetry.isActive(); }
    // Ends a running transfer without further notifications; its file is not written.
    void cancel() override;

private:
    friend class DownloadService;
    DownloadTransfer(int taskId, Settings settings);
    void start(int deadlineMs);
    bool headReceived(const Head& head) override;
    bool bodyReceived(const char* data, qsizetype size) override;
    void delivered() override;
    void ended(bool ok) override;
    void takeName();
    void fail();
    void notify(int type, qint64 value);

    const int m_taskId;
    Settings m_settings;
    std::unique_ptr<QFile> m_file;  // under its temporary name until it takes the picture's
    QTimer m_nameRetry;             // the old picture was held open: the replace is tried again
    int m_nameTriesLeft = 0;
    qint64 m_total = -1;
    qint64 m_received = 0;
    qint64 m_told = 0;              // the bytes already counted in the service's figure
    bool m_startToTell = false;     // the head came; Started is still to be told
    bool m_addressRefused = false;  // the address was refused; the failure is still to be told
};

class DownloadService : public QObject {
    Q_OBJECT

public:
    static DownloadService& instance();

    // Creates and starts a transfer; call it on the service's thread. The caller owns the
    // transfer (deleting it releases it and ends it quietly).
    std::unique_ptr<DownloadTransfer> start(DownloadTransfer::Settings settings);

    // Bytes received by every transfer of this run of the program.
    qint64 bytesReceived() const { return m_bytes; }

    // A transfer takes at most this long in all. Tests shorten it.
    int deadlineMs() const { return m_deadlineMs; }
    void setDeadlineMs(int ms) { m_deadlineMs = ms; }

private:
    friend class DownloadTransfer;
    DownloadService() = default;
    int m_nextId = 1;
    qint64 m_bytes = 0;
    int m_deadlineMs = 30000;
};
