#include "platform/net/Wait.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QProgressDialog>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <climits>
#include <vector>

namespace Wait {

// What the user started with one click: one read, or a window's run of reads.
struct Run::Action {
    QPointer<QWidget> window;
    int level = 0;  // the event-loop level of the handler
    bool run = false;
    bool ended = false;
    qsizetype n = 0;
    qsizetype total = 0;
    QString what;
    QEventLoop* loop = nullptr;  // the read of this action now waiting
    QElapsedTimer age;
};
using Action = Run::Action;

struct Read::Frame {
    Action own;
    Action* action = nullptr;
    bool finished = false;
};

namespace {
constexpr int progressAfterMs = 1000;

int loopLevel() { return QThread::currentThread()->loopLevel(); }

// x is w or a window w owns, at any depth.
bool isUnder(const QWidget* x, const QWidget* w) {
    for (; x; x = x->parentWidget())
        if (x == w) return true;
    return false;
}

class Waiter : public QObject {
public:
    Waiter() {
        m_timer.setSingleShot(true);
        connect(&m_timer, &QTimer::timeout, this, &Waiter::timeUp);
        // A loop that goes idle has no handler running at its level any more.
        if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance())
            connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this,
                    [this] { m_inputs.resize(std::min(m_inputs.size(), size_t(loopLevel()))); });
    }
    std::vector<Action*> actions;  // innermost last

    void push(Action* a) {
        a->age.start();
        actions.push_back(a);
        if (m_progress && m_progress->isVisible())
            present();
        else
            m_timer.start(progressAfterMs);
    }

    void pop(Action* a) {
        std::erase(actions, a);
        if (actions.empty()) {
            closePending();
            m_timer.stop();
            m_opened.clear();
            // Made for a long read only; short reads never make one.
            delete m_progress;
            return;
        }
        if (m_progress && m_progress->isVisible())
            present();
        else
            m_timer.start(int(std::max<qint64>(0, progressAfterMs - actions.back()->age.elapsed())));
    }

    void end(Action* a) {
        a->ended = true;
        if (a->loop) a->loop->quit();
    }

    // A read or run of this window, or of a window it owns, is on the stack, or its close waits.
    bool heldUnder(const QWidget* w) const {
        for (const Action* a : actions)
            if (isUnder(a->window, w)) return true;
        return m_pending.contains(w);
    }

    bool anyClosing() {
        m_closed.removeAll(nullptr);
        return !m_pending.isEmpty() || !m_closed.isEmpty();
    }
    bool closing(const QWidget* w) {
        return w && anyClosing() && (m_pending.contains(w) || m_closed.contains(w));
    }

    // The window whose handler runs at this loop level.
    QWidget* currentWindow() const {
        const int level = loopLevel();
        for (auto it = actions.rbegin(); it != actions.rend(); ++it)
            if ((*it)->level == level && (*it)->run) return (*it)->window;
        if (size_t(level) < m_inputs.size() && m_inputs[level]) return m_inputs[level];
        return QApplication::activeWindow();
    }

    void refresh(const Action* a) {
        if (!actions.empty() && actions.back() == a && m_progress && m_progress->isVisible()) present();
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        switch (e->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
                if (!actions.empty() && !allowed(o)) return true;
                // Esc in the progress window is its 取消, whichever of its widgets has the focus
                // (a dialog the window manager did not activate may have none).
                if (e->type() == QEvent::KeyPress && m_progress &&
                    static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape &&
                    static_cast<QKeyEvent*>(e)->modifiers() == Qt::NoModifier && isProgress(o)) {
                    cancelTop();
                    return true;
                }
                if (o->isWidgetType()) noteInput(static_cast<QWidget*>(o));
                return false;
            case QEvent::MouseMove:
            case QEvent::Wheel:
            case QEvent::ShortcutOverride:
            case QEvent::ContextMenu:
            case QEvent::TouchBegin:
            case QEvent::TouchUpdate:
            case QEvent::TouchEnd:
            case QEvent::TabletPress:
            case QEvent::TabletRelease:
            case QEvent::TabletMove:
                return !actions.empty() && !allowed(o);
            case QEvent::Shortcut:
                return !actions.empty() && !allowedWindow(QGuiApplication::focusWindow());
            case QEvent::Show:
                // A window that opens during the wait (a message box, a page's alert()) is used
                // during it.
                if (!actions.empty() && o->isWidgetType() && o != m_progress &&
                    static_cast<QWidget*>(o)->isWindow())
                    m_opened.append(static_cast<QWidget*>(o));
                return false;
            case QEvent::Close:
                return !actions.empty() && o->isWidgetType() && holdClose(static_cast<QWidget*>(o), e);
            default:
                return false;
        }
    }

private:
    bool isProgress(const QObject* o) const {
        if (o->isWidgetType()) return static_cast<const QWidget*>(o)->window() == m_progress;
        return o->isWindowType() && m_progress->windowHandle() == o;
    }
    bool allowedWidget(const QWidget* top) const { return top == m_progress || m_opened.contains(top); }
    bool allowedWindow(const QWindow* window) const {
        if (!window) return false;
        if (m_progress && m_progress->windowHandle() == window) return true;
        for (const QPointer<QWidget>& w : m_opened)
            if (w && w->windowHandle() == window) return true;
        return false;
    }
    bool allowed(const QObject* o) const {
        if (o->isWidgetType()) return allowedWidget(static_cast<const QWidget*>(o)->window());
        // Windows of the program's widgets; a window of no widget (a web view's inner scene)
        // gets what its widget was given.
        if (o->isWindowType() && o->inherits("QWidgetWindow"))
            return allowedWindow(static_cast<const QWindow*>(o));
        return true;
    }

    // The input that starts a handler tells whose handler it is, per loop level: a message box
    // the handler opens takes input one level up.
    void noteInput(QWidget* w) {
        const size_t level = size_t(loopLevel());
        m_inputs.resize(level + 1);
        m_inputs[level] = w->window();
    }

    // A close during the wait (the window system's, or the program's own at its exit): the
    // window hides now and closes once the wait is over; its own reads end at once. Deleted on
    // a close inside the wait's loop, a window could go under a handler that waits, also one
    // whose read took another window for its own (a handler no input started).
    bool holdClose(QWidget* w, QEvent* e) {
        if (m_closingNow || !w->isWindow() || w == m_progress) return false;
        bool held = false;
        for (Action* a : actions)
            if (isUnder(a->window, w)) {
                held = true;
                end(a);
            }
        // The main window's close ends the program, and every read with it (the quit ends the
        // loops); it waits for no read.
        if (!held && (!w->testAttribute(Qt::WA_DeleteOnClose) || m_opened.contains(w) ||
                      qobject_cast<QMainWindow*>(w)))
            return false;
        e->ignore();
        w->hide();
        if (!m_pending.contains(w)) m_pending.append(w);
        refreshAfterEnd();
        return true;
    }

    // From the frame of the outermost handler that waited: a deletion on close waits until
    // that handler is done.
    void closePending() {
        while (!m_pending.isEmpty()) {
            const QPointer<QWidget> w = m_pending.takeFirst();
            if (!w) continue;
            m_closed.append(w);
            m_closingNow = true;
            w->close();
            m_closingNow = false;
        }
    }

    void cancelTop() {
        if (actions.empty()) return;
        end(actions.back());
        refreshAfterEnd();
    }

    void refreshAfterEnd() {
        if (m_progress && !actions.empty() && actions.back()->ended) m_progress->hide();
    }

    void timeUp() {
        if (actions.empty()) return;
        const qint64 left = progressAfterMs - actions.back()->age.elapsed();
        if (left > 20) {
            m_timer.start(int(left));
            return;
        }
        present();
    }

    void present() {
        const Action* a = actions.back();
        if (a->ended || !qobject_cast<QApplication*>(QCoreApplication::instance())) return;
        if (!m_progress) {
            m_progress = new QProgressDialog;
            m_progress->setObjectName(QStringLiteral("读取进度"));
            m_progress->setWindowTitle(QStringLiteral("请稍等"));
            m_progress->setCancelButtonText(QStringLiteral("取消"));
            m_progress->setAutoClose(false);
            m_progress->setAutoReset(false);
            // Its own timer would show it again later; this one shows it.
            m_progress->reset();
            // 取消, Esc and its close all come here.
            connect(m_progress, &QProgressDialog::canceled, this, &Waiter::cancelTop);
        }
        QString text = QStringLiteral("正在读取 ") + a->what;
        if (a->run) text += QStringLiteral("\n第 %1 / %2 个").arg(a->n).arg(a->total);
        m_progress->setLabelText(text);
        if (a->run) {
            m_progress->setRange(0, int(std::min<qsizetype>(a->total, INT_MAX)));
            m_progress->setValue(int(std::clamp<qsizetype>(a->n - 1, 0, a->total)));
        } else {
            m_progress->setRange(0, 0);
        }
        if (m_progress->isVisible()) return;
        QWidget* over = a->window;
        if (over && over->isVisible()) {
            m_progress->winId();
            m_progress->windowHandle()->setTransientParent(over->window()->windowHandle());
            m_progress->adjustSize();
            m_progress->move(over->frameGeometry().center() - m_progress->rect().center());
        }
        // A dialog the user is working in keeps the focus.
        bool dialogOpen = false;
        for (const QPointer<QWidget>& w : m_opened) dialogOpen = dialogOpen || (w && w->isVisible());
        m_progress->setAttribute(Qt::WA_ShowWithoutActivating, dialogOpen);
        m_progress->show();
    }

    QTimer m_timer;
    QPointer<QProgressDialog> m_progress;
    std::vector<QPointer<QWidget>> m_inputs;  // by loop level
    QList<QPointer<QWidget>> m_opened;        // windows shown during the wait
    QList<QPointer<QWidget>> m_pending;       // closes held until their handler is back
    QList<QPointer<QWidget>> m_closed;        // closed by the wait, deletion pending
    bool m_closingNow = false;
};

Waiter* instance = nullptr;

// From the application's start, so that the first read already knows whose input started it.
void install() {
    if (instance || !QCoreApplication::instance()) return;
    instance = new Waiter;
    instance->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(instance);
    QObject::connect(instance, &QObject::destroyed, [] { instance = nullptr; });
}
Q_COREAPP_STARTUP_FUNCTION(install)

Waiter& waiter() {
    install();
    return *instance;
}
}  // namespace

Read::Read(const QString& what) : m(new Frame) {
    Waiter& w = waiter();
    const int level = loopLevel();
    Action* top = w.actions.empty() ? nullptr : w.actions.back();
    if (top && top->run && top->level == level) {
        m->action = top;
        top->what = what;
        w.refresh(top);
        return;
    }
    m->own.level = level;
    m->own.window = w.currentWindow();
    m->own.what = what;
    // The handler's window was closed during an earlier read of it.
    m->own.ended = w.closing(m->own.window);
    m->action = &m->own;
    w.push(&m->own);
}

Read::~Read() {
    if (m->action == &m->own && instance) instance->pop(&m->own);
    delete m;
}

bool Read::ended() const { return m->action->ended; }

bool Read::exec() {
    if (m->finished) return true;
    if (m->action->ended) return false;
    QEventLoop loop;
    m->action->loop = &loop;
    loop.exec();
    m->action->loop = nullptr;
    return m->finished;
}

void Read::finish() {
    m->finished = true;
    if (m->action->loop) m->action->loop->quit();
}

Run::Run(QWidget* window, qsizetype total) : m(new Action) {
    Waiter& w = waiter();
    m->window = window ? window->window() : nullptr;
    m->level = loopLevel();
    m->run = true;
    m->total = total;
    m->ended = w.closing(m->window);
    w.push(m);
}

Run::~Run() {
    if (instance) instance->pop(m);
    delete m;
}

void Run::step(qsizetype n) {
    m->n = n;
    if (instance) instance->refresh(m);
}

bool Run::ended() const { return m->ended; }

bool windowClosed(const QWidget* parent) {
    if (!instance || !instance->anyClosing()) return false;
    return instance->closing(parent ? parent->window() : instance->currentWindow());
}

bool holds(const QWidget* window) { return instance && window && instance->heldUnder(window); }

}  // namespace Wait
