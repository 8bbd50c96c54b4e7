#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <functional>

class QWidget;

// Reading the screen: the colour of the pixel under the mouse pointer and the picture of
// a control as it is painted.
namespace ScreenPixel {

// The colour of the screen pixel at a global position; invalid when no screen shows it.
QColor colorAt(const QPoint& globalPos);
// The pixel under the mouse pointer (BrowserGrab::cursorPos, so tests can point it).
QColor colorUnderCursor();
// The control painted as it is now, at its own size.
QImage grabControl(QWidget* control);

// Tests answer the pixel reads instead of the screen; an empty source restores it.
using Source = std::function<QColor(const QPoint& globalPos)>;
void setSource(Source source);

}  // namespace ScreenPixel
