/*
 * Stacks a colour fill, a stretched picture and a transparent layer that collects drawn pictures.
 * snapshot() does the stacking and paintEvent() paints its result, so the saved and the shown
 * image agree. Changing the background leaves the layer alone.
 */
#include "platform/controls/Canvas.h"

#include <QMouseEvent>
#include <QPainter>

Canvas::Canvas(QWidget* parent) : QWidget(parent) {}

void Canvas::setBackgroundColor(const QColor& color) {
    m_background = color;
    update();
}

bool Canvas::setBackgroundPicture(const QByteArray& data) {
    QImage image;
    const bool ok = !data.isEmpty() && image.loadFromData(data);
    // Bytes that fail to load also remove the earlier picture, leaving the colour.
    m_backgroundPicture = ok ? image : QImage();
    update();
    return ok;
}

void Canvas::drawPicture(const QImage& picture, const QRect& target) {
    // Before the first resize event the layer is still null, and a painter cannot draw on a null
    // image.
    if (m_layer.size() != size()) resizeEvent(nullptr);
    QPainter p(&m_layer);
    p.drawImage(target, picture);
    update();
}

void Canvas::clearDrawing() {
    m_layer.fill(Qt::transparent);
    update();
}

QImage Canvas::snapshot() const {
    QImage out(size(), QImage::Format_RGB32);
    out.fill(m_background);
    QPainter p(&out);
    if (!m_backgroundPicture.isNull()) p.drawImage(rect(), m_backgroundPicture);
    if (!m_layer.isNull()) p.drawImage(0, 0, m_layer);
    return out;
}

void Canvas::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, snapshot());
}

void Canvas::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit pressed();
    QWidget::mousePressEvent(event);
}

void Canvas::resizeEvent(QResizeEvent*) {
    if (m_layer.size() == size()) return;
    // At least one pixel each way, as an image of zero width or height would be null.
    QImage layer(size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    // The old drawing keeps its scale and top left corner; what a smaller size cuts off is lost.
    if (!m_layer.isNull()) QPainter(&layer).drawImage(0, 0, m_layer);
    m_layer = layer;
}
