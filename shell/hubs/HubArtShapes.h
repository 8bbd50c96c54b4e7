#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>
#include <QString>

// The pieces the hub and preview pictures are drawn from, so that both speak one visual
// language: picture placeholders, text bars, product cards, chat bubbles.
namespace HubArt::Shapes {

// The white rounded card a picture stands on.
QRectF frameRect(const QSize& size);
qreal paddingOf(const QSize& size);
void paintFrame(QPainter& p, const QRectF& frame, const QColor& accent);

// A picture placeholder: sky, sun and hills.
void scene(QPainter& p, const QRectF& r, const QColor& accent);
// Text lines as grey bars.
void lines(QPainter& p, const QRectF& r, int n, const QColor& color = QColor(0x9A, 0xA3, 0xAF));
// A product: picture, title, price.
void card(QPainter& p, const QRectF& r, const QColor& accent);
void arrow(QPainter& p, const QPointF& tip, qreal size, bool left, const QColor& color);
void dots(QPainter& p, const QRectF& r, int n);
void grid(QPainter& p, const QRectF& r, int columns, int rows, const QColor& accent);
void bubble(QPainter& p, const QPointF& c, qreal radius, const QColor& color);

// A short text fitted into r: its pixel size follows the height within [7, maxPx] and it
// is elided to the width, so a small box never shows overlapping words.
void text(QPainter& p, const QRectF& r, const QString& s, const QColor& color, int flags = Qt::AlignCenter,
          bool bold = false, qreal maxPx = 14);
// The mouse pointer that says "hover here".
void pointer(QPainter& p, const QPointF& tip, qreal size);
// A picture turned to its back: the back picture with a folded corner.
void backSide(QPainter& p, const QRectF& r, const QColor& accent);

}  // namespace HubArt::Shapes
