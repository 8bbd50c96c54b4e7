#include "platform/ScreenPixel.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include "platform/BrowserGrab.h"

namespace ScreenPixel {
namespace {
Source& source() {
    static Source s;
    return s;
}
}  // namespace

QColor colorAt(const QPoint& globalPos) {
    if (source()) return source()(globalPos);
    QScreen* screen = QGuiApplication::screenAt(globalPos);
    if (!screen) return {};
    // grabWindow takes the position relative to the screen's own top left.
    const QPoint local = globalPos - screen->geometry().topLeft();
    const QImage pixel = screen->grabWindow(0, local.x(), local.y(), 1, 1).toImage();
    if (pixel.isNull()) return {};
    return pixel.pixelColor(0, 0);
}

QColor colorUnderCursor() { return colorAt(BrowserGrab::cursorPos()); }

QImage grabControl(QWidget* control) {
    if (!control) return {};
    QImage picture = control->grab().toImage();
    // One picture pixel per control pixel, whatever the screen's scale.
    if (picture.size() != control->size())
        picture = picture.scaled(control->size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    picture.setDevicePixelRatio(1.0);
    return picture;
}

void setSource(Source s) { source() = std::move(s); }

}  // namespace ScreenPixel
