#include "platform/DownloadService.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QUrl>
#include <optional>
#include <utility>

#include "platform/Http.h"
#include "platform/WebAddress.h"

DownloadService& DownloadService::instance() {
    static DownloadService* service = new DownloadService;  // lives as long as the UI thread
    return *service;
}

std::unique_ptr<DownloadTransfer> DownloadService::start(DownloadTransfer::Settings settings) {
    std::unique_ptr<DownloadTransfer> transfer(
        new DownloadTransfer(m_nextId++, std::move(settings), nullptr));
    transfer->begin(m_deadlineMs);
    return transfer;
}

DownloadTransfer::DownloadTransfer(int taskId, Settings settings, QObject* parent)
    : QObject(parent), m_taskId(taskId), m_settings(std::move(settings)) {}

DownloadTransfer::~DownloadTransfer() { abort(); }

void DownloadTransfer::begin(int deadlineMs) {
    const std::optional<QUrl> address = WebAddress::parse(m_settings.sourceUrl);
    if (!address) {
        // Told once the caller holds the transfer, as for any other failure.
        m_refused = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (!std::exchange(m_refused, false)) return;
                notify(Failed, 0);
            },
            Qt::QueuedConnection);
        return;
    }
    QUrl url = *address;
    if (!m_settings.userName.isEmpty() && !m_settings.password.isEmpty()) {
        url.setUserName(m_settings.userName);
        url.setPassword(m_settings.password);
    }
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(m_settings.transferTimeoutMs);
    // The announced size must be the size on disk: no compressed transfer.
    request.setRawHeader("Accept-Encoding", "identity");
    m_manager = DownloadService::instance().m_managers.get();
    m_reply = m_manager->get(request);
    connect(m_reply, &QNetworkReply::metaDataChanged, this, &DownloadTransfer::onMetaData);
    connect(m_reply, &QNetworkReply::readyRead, this, &DownloadTransfer::onReadyRead);
    connect(m_reply, &QNetworkReply::finished, this, &DownloadTransfer::onFinished);
    // A server that trickles keeps the silence time-out at bay; this ends it all the same.
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, [this] {
        if (m_reply) fail();
    });
    m_deadline.start(deadlineMs);
}

void DownloadTransfer::abort() {
    m_deadline.stop();
    m_refused = false;
    if (m_reply) {
        QNetworkReply* reply = m_reply;
        m_reply = nullptr;
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
        DownloadService::instance().m_managers.settle(m_manager, reply);
    }
    if (m_file) m_file->cancelWriting();
    m_file.reset();  // the temporary file goes with it
    m_manager.reset();
}

void DownloadTransfer::onMetaData() {
    if (m_started || !m_reply) return;
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status < 200 || status >= 300) return;  // redirects and errors are not the picture
    if (Http::lacksHeaders(m_reply)) {
        fail();
        return;
    }
    m_started = true;
    const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
    m_total = length.isValid() ? length.toLongLong() : -1;
    if (m_total > Http::pictureCapBytes) {
        fail();
        return;
    }
    m_file = std::make_unique<QSaveFile>(m_settings.targetFile);
    if (!m_file->open(QIODevice::WriteOnly)) {
        fail();
        return;
    }
    notify(Started, m_total);
}

void DownloadTransfer::onReadyRead() {
    if (!m_reply) return;
    if (!m_started) onMetaData();
    if (!m_reply) return;
    const QByteArray data = m_reply->readAll();
    if (data.isEmpty()) return;
    if (m_received + data.size() > Http::pictureCapBytes) {
        fail();
        return;
    }
    if (!m_file || m_file->write(data) != data.size()) {
        fail();
        return;
    }
    m_received += data.size();
    DownloadService::instance().m_bytes += data.size();
    notify(Progress, m_received);
}

void DownloadTransfer::onFinished() {
    if (!m_reply) return;
    if (m_reply->error() != QNetworkReply::NoError || !m_started) {
        fail();
        return;
    }
    onReadyRead();
    if (!m_reply) return;
    m_deadline.stop();
    QNetworkReply* reply = m_reply;
    m_reply = nullptr;
    reply->deleteLater();
    m_manager.reset();
    // No bytes is no picture, whatever the server announced.
    if (m_received == 0) return fail();
    // An unannounced size cannot be checked; what arrived is kept.
    const bool whole = m_total < 0 || m_received == m_total;
    if (!whole) {
        abort();
        notify(Finished, m_received);
        return;
    }
    // QSaveFile::commit() does not see a failing last flush of its buffer (a full disk) and
    // would put the short file in place of the old one: flush and check first.
    const bool written =
        m_file->flush() && m_file->error() == QFileDevice::NoError && m_file->size() == m_received;
    if (!(written && m_file->commit())) return fail();
    m_file.reset();
    notify(Finished, m_received);
}

void DownloadTransfer::fail() {
    // Stopped before the report, so the callback finds the transfer already ended.
    abort();
    notify(Failed, 0);
}

void DownloadTransfer::notify(int type, qint64 value) {
    if (m_settings.onEvent) m_settings.onEvent(type, value, m_taskId);
}
