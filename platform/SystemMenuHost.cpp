/*
 * Gives each window a popup menu of system commands and a replaceable message procedure. Choosing
 * an entry calls SendMessageA, which looks up the window's procedure in a shared table and runs it
 * through CallWindowProcA; a window without a table entry gets DefWindowProcA, which acts on the
 * widget. A replacement set by SetWindowLongA therefore sees each command first and has to pass on
 * what it does not handle. GetSystemMenu must come before AppendMenuA, since it makes the menu and
 * its link to the window.
 */
#include "platform/SystemMenuHost.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QHash>
#include <QMenu>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace SystemMenuHost {
namespace {

// Holds replaced procedures only. The widget pointer serves as a key and is not dereferenced
// through the table.
QHash<const QWidget*, std::uintptr_t>& procedures() {
    static QHash<const QWidget*, std::uintptr_t> p;
    return p;
}

// Opens the system menu where the window's own background is right-clicked; controls
// with a context menu of their own keep it.
class MenuOpener : public QObject {
public:
    // The window owns the filter, so no one has to delete it. The menu is held by QPointer because
    // it can be destroyed while the window still lives.
    MenuOpener(QWidget* window, QMenu* menu) : QObject(window), m_window(window), m_menu(menu) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_window && event->type() == QEvent::ContextMenu && m_menu) {
            m_menu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
            return true;
        }
        return false;
    }

private:
    QWidget* m_window;
    QPointer<QMenu> m_menu;
};

// Only direct children count, so the system menu of a window nested inside this one is not
// mistaken for its own.
QMenu* menuOf(QWidget* window) {
    return window->findChild<QMenu*>(QStringLiteral("systemMenu"), Qt::FindDirectChildrenOnly);
}

// The id is stored twice: as action data, which updateEntries reads, and in the lambda, which
// sends it as wParam. With the window as context object, the connection ends when the window is
// destroyed.
void addCommand(QMenu* menu, QWidget* window, std::uintptr_t id, const QString& text) {
    QAction* action = menu->addAction(text);
    action->setData(QVariant::fromValue<qulonglong>(id));
    QObject::connect(action, &QAction::triggered, window,
                     [window, id] { SendMessageA(window, SysCommandMessage, id, 0); });
}

void fillUsualEntries(QMenu* menu, QWidget* window) {
    // Clearing deletes the actions the menu owns, appended ones included, so pointers to them must
    // not be kept across a revert.
    menu->clear();
    addCommand(menu, window, CommandRestore, QStringLiteral("还原(&R)"));
    addCommand(menu, window, CommandMove, QStringLiteral("移动(&M)"));
    addCommand(menu, window, CommandSize, QStringLiteral("大小(&S)"));
    addCommand(menu, window, CommandMinimize, QStringLiteral("最小化(&N)"));
    addCommand(menu, window, CommandMaximize, QStringLiteral("最大化(&X)"));
    menu->addSeparator();
    addCommand(menu, window, CommandClose, QStringLiteral("关闭(&C)\tAlt+F4"));
}

// Entries that do not apply to the window's state are greyed, as the system does.
void updateEntries(QMenu* menu, QWidget* window) {
    // A minimised window is not normal: Restore is enabled, Move and Size are greyed, and Minimise
    // is greyed by its own test below.
    const bool normal = !window->isMaximized() && !window->isMinimized();
    for (QAction* action : menu->actions()) {
        // A separator has no data and reads as 0, so it reaches the default branch, as do appended
        // entries whose ids match no usual command.
        switch (action->data().toULongLong()) {
            case CommandRestore:
                action->setEnabled(!normal);
                break;
            case CommandMove:
            case CommandSize:
                action->setEnabled(normal);
                break;
            case CommandMinimize:
                action->setEnabled(!window->isMinimized());
                break;
            case CommandMaximize:
                action->setEnabled(!window->isMaximized());
                break;
            default:
                break;
        }
    }
}

}  // namespace

QMenu* GetSystemMenu(QWidget* window, bool revert) {
    if (!window) return nullptr;
    QMenu* menu = menuOf(window);
    if (!menu) {
        menu = new QMenu(window);
        menu->setObjectName(QStringLiteral("systemMenu"));
        // The state is read at each opening, so entries are right however the window was resized
        // in between.
        QObject::connect(menu, &QMenu::aboutToShow, window, [menu, window] { updateEntries(menu, window); });
        new MenuOpener(window, menu);
        fillUsualEntries(menu, window);
    } else if (revert) {
        fillUsualEntries(menu, window);
    }
    // With revert true on a window that has no menu yet, the menu is still built, and the result
    // is null all the same.
    return revert ? nullptr : menu;
}

bool AppendMenuA(QMenu* menu, unsigned flags, std::uintptr_t id, const QString& text) {
    if (!menu) return false;
    if (flags & ItemSeparator) {
        menu->addSeparator();
        return true;
    }
    // The parent set by GetSystemMenu is the window that will receive the command. A separator
    // sends nothing, so it is added before this is needed.
    auto* window = qobject_cast<QWidget*>(menu->parent());
    if (!window) return false;
    addCommand(menu, window, id, text);
    return true;
}

std::uintptr_t SetWindowLongA(QWidget* window, int index, std::uintptr_t procedure) {
    if (!window || index != WindowProcIndex || !procedure) return 0;
    auto& table = procedures();
    // Connected only while the window has no entry, so repeated calls do not pile up connections.
    // Removing the entry on destruction keeps a later widget at the same address from inheriting
    // the procedure.
    if (!table.contains(window))
        QObject::connect(window, &QObject::destroyed, [window] { procedures().remove(window); });
    // The first replacement gets the value of DefWindowProcA rather than 0, so the caller can
    // always chain to it through CallWindowProcA.
    const std::uintptr_t previous = table.value(window, procedureValue(&DefWindowProcA));
    table.insert(window, procedure);
    return previous;
}

std::intptr_t CallWindowProcA(std::uintptr_t procedure, QWidget* window, unsigned message,
                              std::uintptr_t wParam, std::intptr_t lParam) {
    if (!procedure) return 0;
    return reinterpret_cast<WindowProc>(procedure)(window, message, wParam, lParam);
}

std::intptr_t DefWindowProcA(QWidget* window, unsigned message, std::uintptr_t wParam, std::intptr_t) {
    if (!window || message != SysCommandMessage) return 0;
    // The low four bits are dropped before comparing: 0xF012 becomes 0xF010 and is handled as
    // CommandMove.
    switch (wParam & 0xFFF0) {
        case CommandClose:
            window->close();
            break;
        case CommandMinimize:
            window->showMinimized();
            break;
        case CommandMaximize:
            window->showMaximized();
            break;
        case CommandRestore:
            window->showNormal();
            break;
        case CommandMove:
            // A widget has no window handle until its native window exists; the command then does
            // nothing.
            if (QWindow* handle = window->windowHandle()) handle->startSystemMove();
            break;
        case CommandSize:
            if (QWindow* handle = window->windowHandle())
                handle->startSystemResize(Qt::BottomEdge | Qt::RightEdge);
            break;
        default:
            break;
    }
    return 0;
}

std::intptr_t SendMessageA(QWidget* window, unsigned message, std::uintptr_t wParam, std::intptr_t lParam) {
    if (!window) return 0;
    // Looked up at each send, so a new procedure also applies to menu entries made before it was
    // set.
    const std::uintptr_t procedure = procedures().value(window, procedureValue(&DefWindowProcA));
    return CallWindowProcA(procedure, window, message, wParam, lParam);
}

}  // namespace SystemMenuHost
