#include "tools/BrowserDocument.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>
#include <QWebEngineView>
#include <QWidget>

#include "platform/BrowserGrab.h"
#include "shell/Globals.h"

namespace {
// The variable exists for its initialiser: the maker is registered during static initialisation,
// so code that asks for one gets a BrowserDocument as a plain QObject and need not name this
// class. Ownership passes to the caller with the unique_ptr, and QObject's virtual destructor
// makes deleting through the base type correct.
const bool documentMakerSet =
    setBrowserDocumentMaker([] { return std::unique_ptr<QObject>(std::make_unique<BrowserDocument>()); });

QList<QWidget*> childWindows(QWidget* parent) {
    if (!parent) return QApplication::topLevelWidgets();
    return parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
}
}  // namespace

// The one name under which web views are known here. windowClassName returns it and the window
// search compares against it, so both sides must keep using this constant.
const QString BrowserDocument::browserServerClass = QString::fromLatin1(BrowserGrab::browserViewClass);

BrowserDocument::BrowserDocument(QObject* parent) : QObject(parent) {}

BrowserDocument::~BrowserDocument() = default;

// The cast also accepts subclasses of QWebEngineView, so a derived view reports browserServerClass
// and not its own class name; the search would miss such views otherwise. A null window gives an
// empty name.
QString BrowserDocument::windowClassName(WindowHandle window) {
    if (!window) return {};
    if (qobject_cast<QWebEngineView*>(window)) return browserServerClass;
    return QString::fromLatin1(window->metaObject()->className());
}

bool BrowserDocument::Attach(const std::optional<BrowserDomObject>& document,
                             std::optional<WindowHandle> window) {
    if (document) return bind(*document);
    if (window) {
        m_browserWindow = *window;
        m_windowGiven = *window != nullptr;
        return DocumentFromWindow(*window, m_document);
    }
    return false;
}

// Accepts a view itself or any window that contains one. A null window also takes the search
// branch and ends up at the first view found among the application's windows. IndexElements reads
// m_document, so the lists match the result when target is m_document, which is what Attach
// passes.
bool BrowserDocument::DocumentFromWindow(WindowHandle window, BrowserDomObject& target) {
    if (windowClassName(window) != browserServerClass) {
        window = FindBrowserServerChild(window);
        if (!window) return false;
    }
    auto* view = qobject_cast<QWebEngineView*>(window);
    // The page is held in a separate variable until it proves usable; assigning target straight
    // away would lose the current document on failure.
    const BrowserDomObject found = BrowserDomObject::documentOf(view ? view->page() : nullptr);
    if (found.isEmpty()) return false;
    target = found;
    IndexElements();
    return true;
}

// Depth first: a child is tested, then everything below it, before the next sibling. With several
// views the first in that order wins, whether or not it is visible. Null means that no view exists
// under the parent.
BrowserDocument::WindowHandle BrowserDocument::FindBrowserServerChild(WindowHandle parent) {
    for (QWidget* child : childWindows(parent)) {
        if (windowClassName(child) == browserServerClass) return child;
        if (QWidget* below = FindBrowserServerChild(child)) return below;
    }
    return nullptr;
}

// Looks up the page in the remembered window afresh, which also leads back from a frame bound with
// AttachFrame to the view's main document. If no window was ever given, null is passed on and the
// search covers all of the application's windows.
bool BrowserDocument::Reattach() {
    // A window that is gone binds nothing; searching the desktop instead would bind another.
    if (m_windowGiven && !m_browserWindow) return false;
    return Attach(std::nullopt, m_browserWindow.data());
}

void BrowserDocument::WriteDocument(const QString& text) {
    m_document.send(QStringLiteral("write"), {text});
    // Text written into a loaded page opens a new one; closing it lets the page finish.
    m_document.send(QStringLiteral("close"));
}

// The window that holds the document does the navigating, because the document itself has no such
// method. The call does not wait for the new page; WaitForDocumentComplete is the method that
// waits.
void BrowserDocument::Navigate(const QString& address) {
    m_document.object(QStringLiteral("parentwindow")).call(QStringLiteral("navigate"), {address});
}

// Returns once "complete" has been read twice, or when the limit runs out. A page that is already
// complete thus costs about 200 ms. There is no result, so a caller that must tell a finished page
// from a timeout has to read the state itself.
void BrowserDocument::WaitForDocumentComplete() {
    if (m_document.isEmpty()) return;
    const QDeadlineTimer limit(completeWaitLimitMs);
    int count = 0;
    // The deadline is tested before each round, so a page that never completes cannot hold the
    // caller for good; the last round may overrun the limit a little.
    while (count < 2 && !limit.hasExpired()) {
        if (m_document.text(QStringLiteral("ReadyState")) == QStringLiteral("complete")) ++count;
        // The pause has to run the event loop, since the view needs it to go on loading; a plain
        // thread sleep would stall the very page being waited for. Other slots can run meanwhile,
        // so callers must expect their own state to change during the wait.
        SleepPumping(100);
        QCoreApplication::processEvents();
    }
}

void BrowserDocument::InitializeCom() {}

void BrowserDocument::UninitializeCom() {}

// Waits in a nested event loop that the timer ends, so painting, input and page messages carry on.
// That includes user clicks, which can re-enter the calling code. Zero or less returns at once
// without handling any events.
void SleepPumping(int milliseconds) {
    if (milliseconds <= 0) return;
    QEventLoop loop;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}
