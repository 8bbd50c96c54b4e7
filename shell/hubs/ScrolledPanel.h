#pragma once

#include <QScrollBar>
#include <QWidget>

// The galleries whose panel is taller than their window and moved by a scroll bar.
namespace ScrolledPanel {

// The panel's top edge stands at minus the bar's position; its left edge and size stay.
inline void follow(QWidget* panel, const QScrollBar* bar) { panel->move(panel->x(), -bar->value()); }

}  // namespace ScrolledPanel
