#include "tools/DocumentPage.h"

#include "tools/DocumentBridge.h"

DocumentPage::DocumentPage(QObject* parent) : QWebEnginePage(parent) { DocumentBridge::addTo(this); }

DocumentPage::DocumentPage(QWebEngineProfile* profile, QObject* parent) : QWebEnginePage(profile, parent) {
    DocumentBridge::addTo(this);
}

void DocumentPage::javaScriptAlert(const QUrl& origin, const QString& message) {
    if (!m_dialogsSuppressed) showAlert(origin, message);
}

bool DocumentPage::javaScriptConfirm(const QUrl& origin, const QString& message) {
    return !m_dialogsSuppressed && showConfirm(origin, message);
}

bool DocumentPage::javaScriptPrompt(const QUrl& origin, const QString& message, const QString& defaultValue,
                                    QString* result) {
    return !m_dialogsSuppressed && showPrompt(origin, message, defaultValue, result);
}

void DocumentPage::showAlert(const QUrl& origin, const QString& message) {
    QWebEnginePage::javaScriptAlert(origin, message);
}

bool DocumentPage::showConfirm(const QUrl& origin, const QString& message) {
    return QWebEnginePage::javaScriptConfirm(origin, message);
}

bool DocumentPage::showPrompt(const QUrl& origin, const QString& message, const QString& defaultValue,
                              QString* result) {
    return QWebEnginePage::javaScriptPrompt(origin, message, defaultValue, result);
}
