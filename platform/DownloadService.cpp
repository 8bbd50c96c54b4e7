#include "platform/DownloadService.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QUrl>

DownloadService& DownloadService::instance() {
    static DownloadService* service = new DownloadService;  // lives as long as the UI thread
    return *service;
}

DownloadService::DownloadService() : m_manager(new QNetworkAccessManager(this)) {}

std::unique_ptr<DownloadTransfer> DownloadService::start(DownloadTransfer::Settings settings) {
    std::unique_ptr<DownloadTransfer> transfer(
        new DownloadTransfer(m_nextId++, std::move(settings), nullptr));
    transfer->begin(*m_manager);
    return transfer;
}

DownloadTransfer::DownloadTransfer(int taskId, Settings settings, QObject* parent)
    : QObject(parent), m_taskId(taskId), m_settings(std::move(settings)) {}

DownloadTransfer::~DownloadTransfer() { abort(); }

void DownloadTransfer::begin(QNetworkAccessManager& manager) {
    QUrl url = QUrl::fromUserInput(m_settings.sourceUrl.trimmed());
    if (!m_settings.userName.isEmpty() && !m_settings.password.isEmpty()) {
        url.setUserName(m_settings.userName);
        url.setPassword(m_settings.password);
    }
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(m_settings.transferTimeoutMs);
    // The announced size must be the size on disk: no compressed transfer.
    request.setRawHeader("Accept-Encoding", "identity");
    m_reply = manager.get(request);
    connect(m_reply, &QNetworkReply::metaDataChanged, this, &DownloadTransfer::onMetaData);
    connect(m_reply, &QNetworkReply::readyRead, this, &DownloadTransfer::onReadyRead);
    connect(m_reply, &QNetworkReply::finished, this, &DownloadTransfer::onFinished);
}

void DownloadTransfer::abort() {
    if (!m_reply) return;
    QNetworkReply* reply = m_reply;
    m_reply = nullptr;
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
    if (m_file) m_file->cancelWriting();
    m_file.reset();  // the temporary file goes with it
}

void DownloadTransfer::onMetaData() {
    if (m_started || !m_reply) return;
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status < 200 || status >= 300) return;  // redirects and errors are not the picture
    m_started = true;
    const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
    m_total = length.isValid() ? length.toLongLong() : -1;
    m_file = std::make_unique<QSaveFile>(m_settings.targetFile);
    if (!m_file->open(QIODevice::WriteOnly)) {
        fail();
        return;
    }
    notify(Started, qMax<qint64>(m_total, 0));
}

void DownloadTransfer::onReadyRead() {
    if (!m_reply) return;
    if (!m_started) onMetaData();
    if (!m_reply) return;
    const QByteArray data = m_reply->readAll();
    if (data.isEmpty()) return;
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
    QNetworkReply* reply = m_reply;
    m_reply = nullptr;
    reply->deleteLater();
    // An unannounced size cannot be checked; what arrived is kept.
    const bool whole = m_total < 0 || m_received == m_total;
    if (!(whole && m_file->commit())) {
        m_file->cancelWriting();
        m_file.reset();
        if (whole) {  // the rename failed: nothing usable was written
            notify(Failed, 0);
            return;
        }
    }
    m_file.reset();
    notify(Finished, m_received);
}

void DownloadTransfer::fail() {
    abort();
    notify(Failed, 0);
}

void DownloadTransfer::notify(int type, qint64 value) {
    if (m_settings.onEvent) m_settings.onEvent(type, value, m_taskId);
}
