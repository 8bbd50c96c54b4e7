#include "tools/DocumentPage.h"

#include <QCoreApplication>

#include "tools/DocumentBridge.h"

DocumentPage::DocumentPage(QObject* parent) : QWebEnginePage(parent) { DocumentBridge::addTo(this); }

DocumentPage::DocumentPage(QWebEngineProfile* profile, QObject* parent) : QWebEnginePage(profile, parent) {
    DocumentBridge::addTo(this);
}

void DocumentPage::javaScriptAlert(const QUrl& origin, const QString& message) {
    if (!m_dialogsSuppressed) showAlert(origin, message);
}

bool DocumentPage::javaScriptConfirm(const QUrl& origin, const QString& message) {
    if (!m_dialogsSuppressed) return showConfirm(origin, message);
    // The web engine asks whether to leave a page that wants to stay through this question, in
    // its own words. Held back, nobody can answer it: the page is left, as in a browser that may
    // not ask, so the program's own navigations are not held on the page.
    return message == QCoreApplication::translate("QWebEnginePage",
                                                  "Are you sure you want to leave this page? "
                                                  "Changes that you made may not be saved.");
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
