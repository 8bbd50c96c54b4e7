#include "tools/BrowserDocument.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>
#include <QWebEngineView>
#include <QWidget>

#include "platform/Clipboard.h"
#include "shell/Globals.h"

namespace {
const bool documentMakerSet =
    setBrowserDocumentMaker([] { return std::unique_ptr<QObject>(std::make_unique<BrowserDocument>()); });

QList<QWidget*> childWindows(QWidget* parent) {
    if (!parent) return QApplication::topLevelWidgets();
    return parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
}
}  // namespace

const QString BrowserDocument::browserServerClass = QStringLiteral("Internet Explorer_Server");

BrowserDocument::BrowserDocument(QObject* parent) : QObject(parent) {}

BrowserDocument::~BrowserDocument() = default;

QString BrowserDocument::windowClassName(WindowHandle window) {
    if (!window) return {};
    if (qobject_cast<QWebEngineView*>(window)) return browserServerClass;
    return QString::fromLatin1(window->metaObject()->className());
}

bool BrowserDocument::Attach(const std::optional<BrowserDomObject>& document,
                             std::optional<WindowHandle> window) {
    if (document) {
        m_document = *document;
        IndexElements();
        return !document->isEmpty();
    }
    if (window) {
        m_browserWindow = *window;
        return DocumentFromWindow(*window, m_document);
    }
    return false;
}

bool BrowserDocument::DocumentFromWindow(WindowHandle window, BrowserDomObject& target) {
    if (windowClassName(window) != browserServerClass) {
        window = FindBrowserServerChild(window);
        if (!window) return false;
    }
    auto* view = qobject_cast<QWebEngineView*>(window);
    const BrowserDomObject found = BrowserDomObject::documentOf(view ? view->page() : nullptr);
    if (found.isEmpty()) return false;
    target = found;
    IndexElements();
    return true;
}

BrowserDocument::WindowHandle BrowserDocument::FindBrowserServerChild(WindowHandle parent) {
    for (QWidget* child : childWindows(parent)) {
        if (windowClassName(child) == browserServerClass) return child;
        if (QWidget* below = FindBrowserServerChild(child)) return below;
    }
    return nullptr;
}

void BrowserDocument::SetDocument(BrowserDomObject document) {
    Clear();
    m_document = std::move(document);
    IndexElements();
}

void BrowserDocument::IndexElements() {
    const BrowserDomObject all = m_document.object(QStringLiteral("body")).object(QStringLiteral("all"));
    if (all.isEmpty()) return;

    const BrowserDomObject inputs = all.callObject(QStringLiteral("tags"), {QStringLiteral("input")});
    const int inputCount = inputs.get(QStringLiteral("length")).toInt();
    for (int i = 1; i <= inputCount; ++i) {
        const BrowserDomObject element = inputs.callObject(QStringLiteral("item"), {i - 1});
        const QString type = element.text(QStringLiteral("type"));
        if (type == QStringLiteral("button") || type == QStringLiteral("submit") ||
            type == QStringLiteral("reset"))
            m_lists[Buttons] << element;
        else if (type == QStringLiteral("radio"))
            m_lists[Radios] << element;
        else if (type == QStringLiteral("checkbox"))
            m_lists[Checkboxes] << element;
        else if (type == QStringLiteral("text") || type == QStringLiteral("password") ||
                 type == QStringLiteral("file"))
            m_lists[TextInputs] << element;
        else if (type == QStringLiteral("hidden"))
            m_lists[HiddenInputs] << element;
        else if (type == QStringLiteral("image"))
            m_lists[Images] << element;
    }

    static const std::pair<const char*, ElementList> byTag[] = {
        {"table", Tables}, {"select", Selects}, {"textarea", Textareas}, {"a", Links},
        {"div", Divs},     {"form", Forms},     {"img", Images},         {"SPAN", Spans},
    };
    for (const auto& [tag, list] : byTag) {
        const BrowserDomObject collection =
            all.callObject(QStringLiteral("tags"), {QString::fromLatin1(tag)});
        const int count = collection.get(QStringLiteral("length")).toInt();
        for (int i = 1; i <= count; ++i)
            m_lists[list] << collection.callObject(QStringLiteral("item"), {i - 1});
    }
}

void BrowserDocument::Clear() {
    m_document = BrowserDomObject();
    for (auto& list : m_lists) list.clear();
    Clipboard::setText(QString());
}

void BrowserDocument::Reattach() { Attach(std::nullopt, m_browserWindow); }

void BrowserDocument::WriteDocument(const QString& text) {
    m_document.call(QStringLiteral("write"), {text});
    // Text written into a loaded page opens a new one; closing it lets the page finish.
    m_document.call(QStringLiteral("close"));
}

void BrowserDocument::Navigate(const QString& address) {
    m_document.object(QStringLiteral("parentwindow")).call(QStringLiteral("navigate"), {address});
}

void BrowserDocument::WaitForDocumentComplete() {
    if (m_document.isEmpty()) return;
    const QDeadlineTimer limit(completeWaitLimitMs);
    int count = 0;
    while (count < 2 && !limit.hasExpired()) {
        if (m_document.text(QStringLiteral("ReadyState")) == QStringLiteral("complete")) ++count;
        SleepPumping(100);
        QCoreApplication::processEvents();
    }
}

void BrowserDocument::InitializeCom() {}

void BrowserDocument::UninitializeCom() {}

BrowserDomObject BrowserDocument::element(ElementList list, int position) const {
    const auto& entries = m_lists[list];
    return position >= 1 && position <= entries.size() ? entries[position - 1] : BrowserDomObject();
}

void SleepPumping(int milliseconds) {
    if (milliseconds <= 0) return;
    QEventLoop loop;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}
