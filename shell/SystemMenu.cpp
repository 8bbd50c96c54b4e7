/*
 * Adds two entries to a window's system menu and handles them in a procedure set in front of the
 * window's own. A table maps each window to a slot, and the slot names the field of the globals
 * that holds the replaced procedure. Installing fills both, the procedure looks them up for each
 * message, and the window's destruction clears them.
 */
#include "shell/SystemMenu.h"

#include <QHash>
#include <QWidget>

#include "platform/MessageBox.h"
#include "platform/Shell.h"
#include "platform/SystemMenuHost.h"
#include "shell/Addresses.h"
#include "shell/Globals.h"

using namespace SystemMenuHost;

namespace {

QHash<const QWidget*, SystemMenu::Slot>& menuWindows() {
    static QHash<const QWidget*, SystemMenu::Slot> s;
    return s;
}

// Gives the address of the field, so that callers can both read and set it; null when the globals
// are missing or the window is not in the table.
std::uintptr_t* previousProcedureOf(const QWidget* window) {
    Globals* g = globals();
    const auto found = menuWindows().constFind(window);
    if (!g || found == menuWindows().constEnd()) return nullptr;
    switch (*found) {
        case SystemMenu::Slot::ColorTool:
            return &g->colorToolPreviousWindowProc;
        case SystemMenu::Slot::CarouselPicker:
            return &g->colorPickerPreviousWindowProc[0];
        case SystemMenu::Slot::BlockPicker:
            return &g->colorPickerPreviousWindowProc[1];
    }
    return nullptr;
}

const QString aboutText = QStringLiteral(
    "本软件由 Ostrel工作室 制作。\n\n"
    "Ostrel工作室承接：网店整体装修、店招与导航设计、首页海报与轮播、宝贝详情页制作、店铺代码定制。\n\n"
    "联系电话：000-00000000");

}  // namespace

void AddSystemMenuItem(QWidget* window, const QString& text, int n) {
    QMenu* menu = GetSystemMenu(window, false);
    // Each call brings its own separator, so the two entries end up with a line above each.
    AppendMenuA(menu, ItemSeparator, 0, {});
    // The ids have to match the constants the procedure compares with: n = 10 gives 1978 + 10 =
    // 1988, which is makerItem, and n = 20 gives 1998, which is aboutItem.
    AppendMenuA(menu, ItemString, SystemMenu::itemBase + std::uintptr_t(n), text);
}

void InstallSystemMenuEntries(QWidget* window, SystemMenu::Slot slot) {
    if (!window) return;
    AddSystemMenuItem(window, QStringLiteral("Ostrel工作室"), 10);
    AddSystemMenuItem(window, QStringLiteral("关于(&O)"), 20);
    // The window must be in the table before its procedure is replaced, since the lookup that
    // stores the previous one goes through this entry.
    menuWindows().insert(window, slot);
    const std::uintptr_t previous =
        SetWindowLongA(window, WindowProcIndex, procedureValue(&SystemMenuProcedure));
    if (std::uintptr_t* kept = previousProcedureOf(window)) *kept = previous;
    QObject::connect(window, &QObject::destroyed, [window] {
        // The field is reset first; once the entry is removed, the lookup could no longer find it.
        if (std::uintptr_t* kept = previousProcedureOf(window)) *kept = 0;
        menuWindows().remove(window);
    });
}

std::intptr_t SystemMenuProcedure(QWidget* window, unsigned message, std::uintptr_t wParam,
                                  std::intptr_t lParam) {
    if (message == SysCommandMessage) {
        if (wParam == SystemMenu::makerItem)
            Shell::openUrl(Addresses::of(QStringLiteral("colorTool.makerShop")));
        else if (wParam == SystemMenu::aboutItem)
            MessageBox::show(aboutText, QStringLiteral("关于"), MessageBox::Buttons::Ok,
                             MessageBox::Icon::Information, window);
    }
    // Looked up anew for each message, as the field is still 0 until the installation has stored
    // it.
    const std::uintptr_t* previous = previousProcedureOf(window);
    // Without a kept procedure the system's own still carries out the usual commands.
    return CallWindowProcA(previous && *previous ? *previous : procedureValue(&DefWindowProcA), window,
                           message, wParam, lParam);
}
