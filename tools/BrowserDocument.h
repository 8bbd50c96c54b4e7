#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <array>
#include <optional>

#include "tools/BrowserDomObject.h"

class QWidget;

// The program's binding to the HTML document a browser window shows: one of the program's
// web views, found by its window (or a window holding it). Keeps lists of the document's
// form and content elements and writes, navigates and waits on the document. Entries are
// addressed by 1-based position; binding again appends, only SetDocument and Clear empty.
class BrowserDocument : public QObject {
    Q_OBJECT

public:
    using WindowHandle = QWidget*;  // null: the desktop, whose children are the top-level windows

    enum ElementList {
        Divs,
        Buttons,
        Tables,
        Radios,
        Checkboxes,
        TextInputs,
        Selects,
        Links,
        HiddenInputs,
        Textareas,
        Images,
        Forms,
        Spans,
        ElementListCount
    };

    explicit BrowserDocument(QObject* parent = nullptr);
    ~BrowserDocument() override;

    // The class name the program's web views answer to.
    static const QString browserServerClass;
    static QString windowClassName(WindowHandle window);

    bool Attach(const std::optional<BrowserDomObject>& document = std::nullopt,
                std::optional<WindowHandle> window = std::nullopt);
    bool DocumentFromWindow(WindowHandle window, BrowserDomObject& target);
    static WindowHandle FindBrowserServerChild(WindowHandle parent);
    void SetDocument(BrowserDomObject document);  // by value: Clear may let go of the caller's reference
    void IndexElements();
    void Clear();
    void Reattach();
    // Writes the HTML into the document and closes it, so it shows as a finished page.
    void WriteDocument(const QString& text);
    void Navigate(const QString& address);
    void WaitForDocumentComplete();
    void InitializeCom();
    void UninitializeCom();

    const BrowserDomObject& document() const { return m_document; }
    WindowHandle browserWindow() const { return m_browserWindow; }
    const QList<BrowserDomObject>& elements(ElementList list) const { return m_lists[list]; }
    const QList<BrowserDomObject>& divs() const { return m_lists[Divs]; }
    const QList<BrowserDomObject>& buttons() const { return m_lists[Buttons]; }
    const QList<BrowserDomObject>& tables() const { return m_lists[Tables]; }
    const QList<BrowserDomObject>& radios() const { return m_lists[Radios]; }
    const QList<BrowserDomObject>& checkboxes() const { return m_lists[Checkboxes]; }
    const QList<BrowserDomObject>& textInputs() const { return m_lists[TextInputs]; }
    const QList<BrowserDomObject>& selects() const { return m_lists[Selects]; }
    const QList<BrowserDomObject>& links() const { return m_lists[Links]; }
    const QList<BrowserDomObject>& hiddenInputs() const { return m_lists[HiddenInputs]; }
    const QList<BrowserDomObject>& textareas() const { return m_lists[Textareas]; }
    const QList<BrowserDomObject>& images() const { return m_lists[Images]; }
    const QList<BrowserDomObject>& forms() const { return m_lists[Forms]; }
    const QList<BrowserDomObject>& spans() const { return m_lists[Spans]; }
    // The entry at a 1-based position; empty when out of range.
    BrowserDomObject element(ElementList list, int position) const;

    // WaitForDocumentComplete gives up after this long.
    static constexpr int completeWaitLimitMs = 30000;

private:
    BrowserDomObject m_document;
    WindowHandle m_browserWindow = nullptr;
    std::array<QList<BrowserDomObject>, ElementListCount> m_lists;
};

// Waits the time while the program's events go on being handled; 0 or less returns at once.
void SleepPumping(int milliseconds);
