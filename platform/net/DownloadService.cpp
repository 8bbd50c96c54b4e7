#include "platform/net/DownloadService.h"

#include <QPointer>
#include <QFileInfo>
#include <QTemporaryFile>
#include <filesystem>
#include <system_error>
#include <QUrl>
#include <optional>
#include <utility>

#include "platform/net/Http.h"
#include "platform/net/WebAddress.h"

DownloadService& DownloadService::instance() {
    static DownloadService* service = new DownloadService;  // lives as long as the UI thread
    return *service;
}

std::unique_ptr<DownloadTransfer> DownloadService::start(DownloadTransfer::Settings settings) {
    std::unique_ptr<DownloadTransfer> transfer(new DownloadTransfer(m_nextId++, std::move(settings)));
    transfer->start(m_deadlineMs);
    return transfer;
}

DownloadTransfer::DownloadTransfer(int taskId, Settings settings)
    : m_taskId(taskId), m_settings(std::move(settings)) {}

DownloadTransfer::~DownloadTransfer() { abort(); }

void DownloadTransfer::start(int deadlineMs) {
    const std::optional<QUrl> address = WebAddress::parse(m_settings.sourceUrl);
    Options options;
    if (address) {
        options.url = *address;
        options.silenceMs = m_settings.transferTimeoutMs;
        options.deadlineMs = deadlineMs;
        options.userName = m_settings.userName;
        options.password = m_settings.password;
    }
    if (address && begin(options)) return;
    // Told once the caller holds the transfer, as for any other failure.
    m_addressRefused = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (std::exchange(m_addressRefused, false)) notify(Failed, 0);
        },
        Qt::QueuedConnection);
}

void DownloadTransfer::abort() {
    cancel();
    m_addressRefused = false;
    m_file.reset();  // the temporary file goes with it
}

bool DownloadTransfer::headReceived(const Head& head) {
    if (!head.encoded && head.announcedLength > Http::pictureCapBytes) return false;
    // A compressed picture announces its compressed size, not the size it will have on disk.
    m_total = head.encoded ? -1 : head.announcedLength;
    // Beside the picture, so that taking its name is a rename on the same disk.
    m_file = std::make_unique<QTemporaryFile>(m_settings.targetFile + QStringLiteral(".XXXXXX"));
    if (!m_file->open()) return false;
    m_startToTell = true;
    return true;
}

bool DownloadTransfer::bodyReceived(const char* data, qsizetype size) {
    if (m_received + size > Http::pictureCapBytes) return false;
    if (!m_file || m_file->write(data, size) != size) return false;
    m_received += size;
    return true;
}

void DownloadTransfer::delivered() {
    const QPointer<DownloadTransfer> alive(this);
    if (std::exchange(m_startToTell, false)) notify(Started, m_total);
    if (!alive || m_received == m_told) return;
    DownloadService::instance().m_bytes += m_received - m_told;
    m_told = m_received;
    notify(Progress, m_received);
}

void DownloadTransfer::ended(bool ok) {
    // No bytes is no picture, whatever the server announced. Every byte must have reached the
    // disk (a full disk shows at the last flush) before the picture takes its name.
    const bool written = ok && m_received > 0 && m_file->flush() && m_file->error() == QFileDevice::NoError &&
                         m_file->size() == m_received && takeName();
    if (!written) {
        abort();
        notify(Failed, 0);
        return;
    }
    m_file.reset();
    notify(Finished, m_received);
}

// The temporary file replaces the picture in one step. Unlike QSaveFile this does not wait for
// the disk to sync each picture, which would cost more than the transfer of a small picture.
bool DownloadTransfer::takeName() {
    const QString target = m_settings.targetFile;
    // An earlier picture keeps its permissions; a new one gets those a saved file usually has.
    const QFileDevice::Permissions permissions =
        QFileInfo::exists(target) ? QFile::permissions(target)
                                  : QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                                        QFileDevice::WriteUser | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    m_file->close();
    if (m_file->error() != QFileDevice::NoError || !m_file->setPermissions(permissions)) return false;
    std::error_code error;
    std::filesystem::rename(QFileInfo(m_file->fileName()).filesystemAbsoluteFilePath(),
                            QFileInfo(target).filesystemAbsoluteFilePath(), error);
    if (error) return false;
    m_file->setAutoRemove(false);
    return true;
}

void DownloadTransfer::notify(int type, qint64 value) {
    if (m_settings.onEvent) m_settings.onEvent(type, value, m_taskId);
}
