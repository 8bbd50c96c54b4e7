#pragma once

#include <QString>
#include <cstdint>

class QMenu;
class QWidget;

// The window system's per-window system menu and window procedure, as the Windows calls
// GetSystemMenu, AppendMenuA, SetWindowLongA and CallWindowProcA offer them. The menu
// holds the usual entries (restore, move, size, minimise, maximise, close) and opens from
// the window's context menu, since the window manager owns the title-bar one. Its
// commands reach the window's procedure as the system command message.
namespace SystemMenuHost {

using WindowProc = std::intptr_t (*)(QWidget* window, unsigned message, std::uintptr_t wParam,
                                     std::intptr_t lParam);

inline constexpr unsigned SysCommandMessage = 0x0112;  // WM_SYSCOMMAND
inline constexpr int WindowProcIndex = -4;             // GWL_WNDPROC
inline constexpr unsigned ItemString = 0x0;            // MF_STRING
inline constexpr unsigned ItemSeparator = 0x800;       // MF_SEPARATOR

// The usual system commands (SC_*); Windows keeps the low four bits for itself.
inline constexpr std::uintptr_t CommandSize = 0xF000;
inline constexpr std::uintptr_t CommandMove = 0xF010;
inline constexpr std::uintptr_t CommandMinimize = 0xF020;
inline constexpr std::uintptr_t CommandMaximize = 0xF030;
inline constexpr std::uintptr_t CommandClose = 0xF060;
inline constexpr std::uintptr_t CommandRestore = 0xF120;

// The window's system menu, made with the usual entries on first use. With revert true
// the menu goes back to the usual entries and the result is null, as on Windows.
QMenu* GetSystemMenu(QWidget* window, bool revert);
// Appends a separator (ItemSeparator) or a text item with the id; false without a menu.
bool AppendMenuA(QMenu* menu, unsigned flags, std::uintptr_t id, const QString& text);
// Sets the window's procedure (index WindowProcIndex) and returns the one it replaces;
// 0 for another index or no window.
std::uintptr_t SetWindowLongA(QWidget* window, int index, std::uintptr_t procedure);
std::intptr_t CallWindowProcA(std::uintptr_t procedure, QWidget* window, unsigned message,
                              std::uintptr_t wParam, std::intptr_t lParam);
// The procedure a window starts with: carries out the usual system commands.
std::intptr_t DefWindowProcA(QWidget* window, unsigned message, std::uintptr_t wParam, std::intptr_t lParam);
// Hands a message to the window's current procedure, as choosing a menu entry does.
std::intptr_t SendMessageA(QWidget* window, unsigned message, std::uintptr_t wParam, std::intptr_t lParam);

inline std::uintptr_t procedureValue(WindowProc procedure) {
    return reinterpret_cast<std::uintptr_t>(procedure);
}

}  // namespace SystemMenuHost
