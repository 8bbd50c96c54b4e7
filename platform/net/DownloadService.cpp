#include "platform/net/DownloadService.h"

#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QRandomGenerator>
#include <QUrl>
#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>

#include "platform/net/Http.h"
#include "platform/net/WebAddress.h"

namespace {
constexpr int nameTries = 6;  // over about a second
constexpr int nameRetryMs = 200;

// Beside the picture, so that taking its name is a rename on the same disk. Made as any file the
// user makes (on POSIX 0666 less the umask, on Windows the folder's inherited rights), not with
// QTemporaryFile's 0600.
std::unique_ptr<QFile> createBeside(const QString& target) {
    for (int attempt = 0; attempt < 8; ++attempt) {
        auto file = std::make_unique<QFile>(target + QLatin1Char('.') +
                                            QString::number(QRandomGenerator::global()->generate(), 36));
        if (file->open(QIODevice::WriteOnly | QIODevice::NewOnly)) return file;
        if (!file->exists()) break;  // not a name taken: the folder cannot be written
    }
    return nullptr;
}

// A viewer or a virus scan holding the old picture open makes the replace (MoveFileEx) fail
// with a sharing violation, or access denied while the file is being deleted.
bool heldOpenForAMoment([[maybe_unused]] const std::error_code& error) {
#ifdef Q_OS_WIN
    constexpr int accessDenied = 5, sharingViolation = 32, lockViolation = 33;  // winerror.h
    if (error.category() == std::system_category())
        return error.value() == accessDenied || error.value() == sharingViolation ||
               error.value() == lockViolation;
    return error == std::errc::permission_denied;
#else
    return false;
#endif
}
}  // namespace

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
    : m_taskId(taskId), m_settings(std::move(settings)) {
    m_nameRetry.setSingleShot(true);
    m_nameRetry.setInterval(nameRetryMs);
    connect(&m_nameRetry, &QTimer::timeout, this, &DownloadTransfer::takeName);
}

DownloadTransfer::~DownloadTransfer() { cancel(); }

void DownloadTransfer::start(int deadlineMs) {
    const std::optional<QUrl> address = WebAddress::parse(m_settings.sourceUrl);
    Options options;
    if (address) {
        options.url = *address;
        options.silenceMs = m_settings.silenceMs;
        options.deadlineMs = deadlineMs;
        options.userName = m_settings.userName;
        options.password = m_settings.password;
    }
    if (address && CurlTransfer::start(options)) return;
    // Told once the caller holds the transfer, as for any other failure.
    m_addressRefused = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (std::exchange(m_addressRefused, false)) notify(Failed, 0);
        },
        Qt::QueuedConnection);
}

void DownloadTransfer::cancel() {
    CurlTransfer::cancel();
    m_addressRefused = false;
    m_nameRetry.stop();
    if (m_file) {
        // Closing flushes, which fails on a full disk; QFile::remove() would then keep the file.
        m_file->close();
        QFile::remove(m_file->fileName());
        m_file.reset();
    }
}

bool DownloadTransfer::headReceived(const Head& head) {
    if (!head.encoded && head.announcedLength > Http::pictureCapBytes) return false;
    // A compressed picture announces its compressed size, not the size it will have on disk.
    m_total = head.encoded ? -1 : head.announcedLength;
    m_file = createBeside(m_settings.targetFile);
    if (!m_file) return false;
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
    // No bytes is no picture, whatever the server announced. Every write and the last flush must
    // have succeeded (a full disk shows there) before the picture takes its name.
    const bool written = ok && m_received > 0 && m_file->flush() && m_file->error() == QFileDevice::NoError &&
                         m_file->size() == m_received;
    if (!written) {
        fail();
        return;
    }
    m_file->close();
    // An earlier picture keeps its permissions; a new one keeps those it was made with.
    const QString target = m_settings.targetFile;
    if (m_file->error() != QFileDevice::NoError ||
        (QFileInfo::exists(target) && !m_file->setPermissions(QFile::permissions(target)))) {
        fail();
        return;
    }
    m_nameTriesLeft = nameTries;
    takeName();
}

// The file replaces the picture in one step. Unlike QSaveFile this does not sync the disk,
// which would cost more than the transfer of a small picture.
void DownloadTransfer::takeName() {
    std::error_code error;
    std::filesystem::rename(QFileInfo(m_file->fileName()).filesystemAbsoluteFilePath(),
                            QFileInfo(m_settings.targetFile).filesystemAbsoluteFilePath(), error);
    if (error && --m_nameTriesLeft > 0 && heldOpenForAMoment(error)) {
        m_nameRetry.start();  // the event loop runs on meanwhile
        return;
    }
    if (error) {
        fail();
        return;
    }
    m_file.reset();
    notify(Finished, m_received);
}

void DownloadTransfer::fail() {
    cancel();
    notify(Failed, 0);
}

void DownloadTransfer::notify(int type, qint64 value) {
    if (m_settings.onEvent) m_settings.onEvent(type, value, m_taskId);
}
