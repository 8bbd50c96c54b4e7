#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <optional>

#include "tools/BrowserDomObject.h"
#include "tools/DocumentBinding.h"
#include "tools/DocumentContent.h"
#include "tools/DocumentEditing.h"
#include "tools/DocumentForms.h"
#include "tools/DocumentFrames.h"
#include "tools/DocumentProperties.h"
#include "tools/DocumentSelects.h"
#include "tools/DocumentTables.h"

// The program's binding to the HTML document a browser window shows: one of the program's
// web views, found by its window (or a window holding it). Writes, navigates and waits on the
// document; the operations on its elements come from one family each (DocumentForms,
// DocumentSelects, DocumentTables, DocumentFrames, DocumentContent, DocumentEditing,
// DocumentProperties), all working on the one binding of DocumentBinding.
class BrowserDocument : public QObject,
                        public DocumentForms,
                        public DocumentSelects,
                        public DocumentTables,
                        public DocumentFrames,
                        public DocumentContent,
                        public DocumentEditing,
                        public DocumentProperties {
    Q_OBJECT

public:
    using WindowHandle = QWidget*;  // null: the desktop, whose children are the top-level windows

    explicit BrowserDocument(QObject* parent = nullptr);
    ~BrowserDocument() override;

    // The class name the program's web views answer to.
    static const QString browserServerClass;
    static QString windowClassName(WindowHandle window);

    bool Attach(const std::optional<BrowserDomObject>& document = std::nullopt,
                std::optional<WindowHandle> window = std::nullopt);
    bool DocumentFromWindow(WindowHandle window, BrowserDomObject& target);
    static WindowHandle FindBrowserServerChild(WindowHandle parent);
    // Binds the window of the last Attach by window again; false when it is gone.
    bool Reattach();
    // Writes the HTML into the document and closes it, so it shows as a finished page.
    void WriteDocument(const QString& text);
    void Navigate(const QString& address);
    void WaitForDocumentComplete();
    void InitializeCom();
    void UninitializeCom();

    WindowHandle browserWindow() const { return m_browserWindow.data(); }

    // WaitForDocumentComplete gives up after this long.
    static constexpr int completeWaitLimitMs = 30000;

private:
    QPointer<QWidget> m_browserWindow;
    bool m_windowGiven = false;  // a window, not the desktop, was given
};

// Waits the time while the program's events go on being handled; 0 or less returns at once.
void SleepPumping(int milliseconds);
