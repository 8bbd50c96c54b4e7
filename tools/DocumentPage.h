#pragma once

#include <QWebEnginePage>

// The program's web page: every document it shows has the bridge of BrowserDomObject from the
// moment it is made, and its script dialogs can be silenced: once suppressed, the page's alert,
// confirm and prompt return at once and show nothing, whatever the page's own scripts have
// done to those functions or to eval, and whatever its content policy allows; a page that
// asks before it is left is left without asking.
class DocumentPage : public QWebEnginePage {
    Q_OBJECT

public:
    explicit DocumentPage(QObject* parent = nullptr);
    explicit DocumentPage(QWebEngineProfile* profile, QObject* parent = nullptr);

    void suppressScriptDialogs() { m_dialogsSuppressed = true; }
    bool scriptDialogsSuppressed() const { return m_dialogsSuppressed; }

protected:
    void javaScriptAlert(const QUrl& origin, const QString& message) final;
    bool javaScriptConfirm(const QUrl& origin, const QString& message) final;
    bool javaScriptPrompt(const QUrl& origin, const QString& message, const QString& defaultValue,
                          QString* result) final;
    // The dialogs while they are not suppressed; the web engine's own by default.
    virtual void showAlert(const QUrl& origin, const QString& message);
    virtual bool showConfirm(const QUrl& origin, const QString& message);
    virtual bool showPrompt(const QUrl& origin, const QString& message, const QString& defaultValue,
                            QString* result);

private:
    bool m_dialogsSuppressed = false;
};
