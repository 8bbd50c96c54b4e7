#pragma once

#include <QString>
#include <cstdint>

class QWidget;

// The two entries the colour tool and the colour pickers add to their system menu: the
// maker's shop page and the about box.
namespace SystemMenu {

inline constexpr std::uintptr_t itemBase = 1978;
inline constexpr std::uintptr_t makerItem = itemBase + 10;
inline constexpr std::uintptr_t aboutItem = itemBase + 20;

// Which window's previous procedure a window keeps (a slot of the globals).
enum class Slot { ColorTool, CarouselPicker, BlockPicker };

}  // namespace SystemMenu

// Appends a separator and the text item 1978 + n to the window's system menu.
void AddSystemMenuItem(QWidget* window, const QString& text, int n);
// Adds both entries and puts SystemMenuProcedure in front of the window's procedure,
// keeping the one it replaces in the slot until the window is destroyed.
void InstallSystemMenuEntries(QWidget* window, SystemMenu::Slot slot);
// Handles the two entries, then passes every message on to the window's previous procedure.
std::intptr_t SystemMenuProcedure(QWidget* window, unsigned message, std::uintptr_t wParam,
                                  std::intptr_t lParam);
