/*
 * Captures the mouse, finds the widget under the cursor and reads the document out of a web view
 * found there. The page is written out by a script inside it, whose answer comes back through a
 * callback; documentHtml waits for that in a local event loop and so can return it directly. The
 * only state kept here between calls is the scripted cursor position.
 */
#include "platform/BrowserGrab.h"

#include <QApplication>
#include <QCursor>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineView>
#include <QWidget>
#include <memory>

namespace BrowserGrab {
namespace {
std::optional<QPoint>& scriptedCursor() {
    static std::optional<QPoint> pos;
    return pos;
}

// Climbs through the parents, because the widget found under a point can be an inner child of the
// view and not the view itself.
QWebEngineView* viewOf(const QWidget* window) {
    for (auto* w = const_cast<QWidget*>(window); w; w = w->parentWidget())
        if (auto* view = qobject_cast<QWebEngineView*>(w)) return view;
    return nullptr;
}

// The markers of the extraction windows were taken from pages as that browser wrote them,
// so the live document is written back in its style.
const char serialiser[] = R"JS((function () {
  var empty = {AREA:1, BASE:1, BASEFONT:1, BR:1, COL:1, EMBED:1, FRAME:1, HR:1, IMG:1, INPUT:1,
               LINK:1, META:1, PARAM:1, SOURCE:1, TRACK:1, WBR:1};
  var raw = {SCRIPT:1, STYLE:1, XMP:1, TEXTAREA:1};
  function text(s) {
    return s.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;').replace(/\u00a0/g, '&nbsp;');
  }
  function value(v) {
    if (/^[A-Za-z0-9_.\-]+$/.test(v)) return v;
    return '"' + v.replace(/&/g, '&amp;').replace(/"/g, '&quot;') + '"';
  }
  var out = [];
  function write(n) {
    if (n.nodeType === 3) {
      if (/^\s*$/.test(n.data)) return;
      var parent = n.parentNode && n.parentNode.tagName ? n.parentNode.tagName.toUpperCase() : '';
      out.push(raw[parent] ? n.data : text(n.data));
      return;
    }
    if (n.nodeType === 8) { out.push('<!--' + n.data + '-->'); return; }
    if (n.nodeType !== 1) return;
    var tag = n.tagName.toUpperCase();
    out.push('<' + tag);
    for (var i = 0; i < n.attributes.length; i++)
      out.push(' ' + n.attributes[i].name + '=' + value(n.attributes[i].value));
    out.push('>');
    if (empty[tag]) return;
    for (var c = n.firstChild; c; c = c.nextSibling) write(c);
    out.push('</' + tag + '>');
  }
  write(document.documentElement);
  return out.join('');
})())JS";
}  // namespace

void captureMouse(QWidget* widget) {
    // Releasing first takes the mouse from an earlier grabber, and makes a null widget a plain
    // release.
    releaseMouse();
    if (widget) widget->grabMouse();
}

void releaseMouse() {
    if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
}

QPoint cursorPos() { return scriptedCursor() ? *scriptedCursor() : QCursor::pos(); }

QWidget* windowFromPoint(const QPoint& globalPos) { return QApplication::widgetAt(globalPos); }

QString className(const QWidget* window) {
    if (!window) return {};
    if (viewOf(window)) return QString::fromLatin1(browserViewClass);
    return QString::fromLatin1(window->metaObject()->className());
}

std::optional<QString> documentHtml(QWidget* window, int timeoutMs) {
    QPointer<QWebEngineView> view = viewOf(window);
    if (!view || !view->page()) return std::nullopt;
    // The answer may come after the wait has given up; it then lands in the shared state.
    auto answer = std::make_shared<std::optional<QString>>();
    QEventLoop loop;
    // A late callback can run when this function has returned and the loop is gone; the pointer is
    // null by then and quit() is skipped.
    QPointer<QEventLoop> waiting = &loop;
    // ApplicationWorld shares the document with the page but not its script variables. The script
    // text must stay ASCII for fromLatin1. In its output a value like item_1 stays bare, while one
    // with a space is quoted.
    view->page()->runJavaScript(QString::fromLatin1(serialiser), QWebEngineScript::ApplicationWorld,
                                [answer, waiting](const QVariant& result) {
                                    // A result of another type leaves the answer empty but still
                                    // ends the wait.
                                    if (result.typeId() == QMetaType::QString) *answer = result.toString();
                                    if (waiting) waiting->quit();
                                });
    // If the callback has already run, its quit() had no running loop to stop, and exec() would
    // sit out the whole time-out.
    if (!answer->has_value()) {
        QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
        // Clicks and keys are held back during the wait, so the user cannot start a second grab
        // inside this one; timers and the page's answer still get through.
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    return *answer;
}

void setCursorPos(std::optional<QPoint> pos) { scriptedCursor() = pos; }

}  // namespace BrowserGrab
