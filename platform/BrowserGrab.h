#pragma once

#include <QPoint>
#include <QString>
#include <optional>

class QWidget;

// What the grab of a browser window under the mouse needs from the window system: the
// mouse capture, the cursor position, the window under a point, its class name and the
// document of a browser view. The browser views are the program's own web views; their
// class name is the one the extraction windows test for.
namespace BrowserGrab {

inline constexpr char browserViewClass[] = "Internet Explorer_Server";

// Every mouse event goes to the widget until the capture is released.
void captureMouse(QWidget* widget);
void releaseMouse();

QPoint cursorPos();
QWidget* windowFromPoint(const QPoint& globalPos);
// browserViewClass for a web view (or any part of one), else the widget's class name.
QString className(const QWidget* window);

// The root element's outerHTML of the page a web view shows, serialised as the old
// browser did (upper-case tag names, simple attribute values unquoted, whitespace-only
// text left out); nothing when the window is no web view or does not answer in time.
std::optional<QString> documentHtml(QWidget* window, int timeoutMs = 1000);

// Tests point the cursor; nothing: the real cursor.
void setCursorPos(std::optional<QPoint> pos);

}  // namespace BrowserGrab
