/*
 * Paints the small building blocks that the hub and preview drawings are composed of, straight
 * onto a caller's QPainter. The pieces stack: grid() repeats card(), card() is built from scene()
 * and lines(), and backSide() folds a corner over a scene(). Sizes are taken from the rectangle or
 * radius passed in, mostly clamped to a few pixels so that small boxes still show something. Apart
 * from paintFrame(), the pieces that set painter state restore it, so callers can mix them in any
 * order; later pieces cover earlier ones.
 */
#include "shell/hubs/HubArtShapes.h"

#include <QPainterPath>
#include <algorithm>

namespace HubArt::Shapes {

// The half-pixel inset puts a one-pixel pen on pixel centres, so the border stays sharp and inside
// the image. A 100 x 60 size gives a 99 x 59 rectangle starting at (0.5, 0.5).
QRectF frameRect(const QSize& size) {
    return QRectF(QPointF(0, 0), QSizeF(size.expandedTo(QSize(1, 1)))).adjusted(0.5, 0.5, -0.5, -0.5);
}

// Six percent of the shorter side, held within 3 to 10: 100 x 80 gives 4.8, 400 x 300 gives 10.
qreal paddingOf(const QSize& size) {
    return std::clamp<qreal>(std::min(size.width(), size.height()) * 0.06, 3, 10);
}

// Leaves its pen and brush set on the painter, unlike the pieces below.
void paintFrame(QPainter& p, const QRectF& frame, const QColor& accent) {
    p.setPen(accent.lighter(130));
    p.setBrush(Qt::white);
    p.drawRoundedRect(frame, 5, 5);
}

void scene(QPainter& p, const QRectF& r, const QColor& accent) {
    if (r.width() < 2 || r.height() < 2) return;
    p.save();
    // Intersecting keeps a clip the caller has already set, as the blinds preview relies on.
    p.setClipRect(r, Qt::IntersectClip);
    p.setPen(Qt::NoPen);
    p.setBrush(accent.lighter(175));
    p.drawRect(r);
    // Measuring the sun by the shorter side keeps it round and inside wide or tall boxes.
    const qreal s = std::min(r.width(), r.height());
    p.setBrush(QColor(0xFF, 0xD2, 0x4A));
    p.drawEllipse(QPointF(r.right() - s * 0.28, r.top() + s * 0.3), s * 0.13, s * 0.13);
    QPainterPath hills;
    hills.moveTo(r.left(), r.bottom());
    hills.lineTo(r.left() + r.width() * 0.3, r.top() + r.height() * 0.45);
    hills.lineTo(r.left() + r.width() * 0.5, r.top() + r.height() * 0.7);
    hills.lineTo(r.left() + r.width() * 0.72, r.top() + r.height() * 0.38);
    hills.lineTo(r.right(), r.bottom());
    hills.closeSubpath();
    p.setBrush(accent.lighter(115));
    p.drawPath(hills);
    p.restore();
}

void lines(QPainter& p, const QRectF& r, int n, const QColor& color) {
    if (n <= 0 || r.height() < 2) return;
    const qreal step = r.height() / n;
    // Bars take half their step, between 2 and 8 pixels: three lines in a height of 30 have a step
    // of 10 and bars of 5.
    const qreal h = std::max<qreal>(2, std::min<qreal>(step * 0.5, 8));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    for (int i = 0; i < n; ++i) {
        // Widths repeat in threes or so, 0.95, 0.8, 0.55, to look like ragged text.
        const qreal w = r.width() * (i % 3 == 2 ? 0.55 : (i % 2 ? 0.8 : 0.95));
        p.drawRoundedRect(QRectF(r.left(), r.top() + i * step + (step - h) / 2, w, h), h / 2, h / 2);
    }
    p.restore();
}

void card(QPainter& p, const QRectF& r, const QColor& accent) {
    p.save();
    p.setPen(QColor(0xD5, 0xDA, 0xE0));
    p.setBrush(Qt::white);
    p.drawRect(r);
    const QRectF inner = r.adjusted(3, 3, -3, -3);
    // With an inner height of 100 the picture takes 66 and the text 32 after a gap of 2; the title
    // bars end at 19.2 and the 7-pixel price bar starts at 25, so they don't meet.
    const qreal pic = inner.height() * 0.66;
    scene(p, QRectF(inner.left(), inner.top(), inner.width(), pic), accent);
    const QRectF text(inner.left(), inner.top() + pic + 2, inner.width(), inner.height() - pic - 2);
    lines(p, QRectF(text.left(), text.top(), text.width(), text.height() * 0.6), 2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xE5, 0x39, 0x35));
    const qreal ph = std::max<qreal>(2, std::min<qreal>(text.height() * 0.25, 7));
    p.drawRect(QRectF(text.left(), text.bottom() - ph, text.width() * 0.35, ph));
    p.restore();
}

void arrow(QPainter& p, const QPointF& tip, qreal size, bool left, const QColor& color) {
    // The body extends away from the tip, so a left arrow grows to the right.
    const qreal d = left ? size : -size;
    QPolygonF t{tip, QPointF(tip.x() + d, tip.y() - size), QPointF(tip.x() + d, tip.y() + size)};
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPolygon(t);
    p.restore();
}

void dots(QPainter& p, const QRectF& r, int n) {
    const qreal d = std::clamp<qreal>(r.height() * 0.05, 3, 6);
    // The centre of the first dot. Centres lie three radii apart, so five dots of radius 4 sit at
    // -24, -12, 0, 12 and 24 from the middle.
    const qreal cx = r.center().x() - (n - 1) * d * 1.5;
    p.save();
    p.setPen(Qt::NoPen);
    for (int i = 0; i < n; ++i) {
        p.setBrush(i == 0 ? QColor(Qt::white) : QColor(255, 255, 255, 120));
        p.drawEllipse(QPointF(cx + i * d * 3, r.bottom() - d * 2.2), d, d);
    }
    p.restore();
}

void grid(QPainter& p, const QRectF& r, int columns, int rows, const QColor& accent) {
    const qreal gap = std::clamp<qreal>(r.width() / 60, 2, 8);
    // Gaps lie between cells, not outside: 4 columns in a width of 240 have gaps of 4 and cells of
    // 57.
    const qreal w = (r.width() - gap * (columns - 1)) / columns;
    const qreal h = (r.height() - gap * (rows - 1)) / rows;
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < columns; ++x)
            card(p, QRectF(r.left() + x * (w + gap), r.top() + y * (h + gap), w, h), accent);
}

void bubble(QPainter& p, const QPointF& c, qreal radius, const QColor& color) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawEllipse(c, radius, radius * 0.8);
    QPolygonF tail{QPointF(c.x() - radius * 0.4, c.y() + radius * 0.5),
                   QPointF(c.x() - radius * 0.8, c.y() + radius), QPointF(c.x(), c.y() + radius * 0.7)};
    p.drawPolygon(tail);
    p.setBrush(Qt::white);
    for (int i = -1; i <= 1; ++i)
        p.drawEllipse(QPointF(c.x() + i * radius * 0.4, c.y()), radius * 0.12, radius * 0.12);
    p.restore();
}

void text(QPainter& p, const QRectF& r, const QString& s, const QColor& color, int flags, bool bold,
          qreal maxPx) {
    if (r.width() < 4 || r.height() < 4) return;
    p.save();
    QFont f = p.font();
    // The inner max keeps the upper bound from falling below 7, which std::clamp requires. A
    // height of 12 gives 9 pixels.
    f.setPixelSize(int(std::clamp<qreal>(r.height() * 0.75, 7, std::max<qreal>(7, maxPx))));
    f.setBold(bold);
    p.setFont(f);
    p.setPen(color);
    p.drawText(r, flags | Qt::TextSingleLine, QFontMetricsF(f).elidedText(s, Qt::ElideRight, r.width()));
    p.restore();
}

void pointer(QPainter& p, const QPointF& tip, qreal size) {
    const qreal s = size / 16;
    QPolygonF shape{QPointF(0, 0),    QPointF(0, 15),   QPointF(4, 11), QPointF(7, 17),
                    QPointF(9.5, 16), QPointF(6.5, 10), QPointF(11, 10)};
    // The outline starts at (0, 0), so the point of the arrow lands exactly on tip.
    for (QPointF& pt : shape) pt = tip + pt * s;
    p.save();
    p.setPen(QPen(QColor(0x22, 0x22, 0x22), std::max<qreal>(1, s)));
    p.setBrush(Qt::white);
    p.drawPolygon(shape);
    p.restore();
}

void backSide(QPainter& p, const QRectF& r, const QColor& accent) {
    scene(p, r, accent.darker(135));
    const qreal fold = std::min(r.width(), r.height()) * 0.28;
    p.save();
    p.setPen(Qt::NoPen);
    // White hides the cut-off corner first; the lighter triangle then forms the flap folded
    // inwards.
    p.setBrush(Qt::white);
    p.drawPolygon(
        QPolygonF{r.topRight(), QPointF(r.right() - fold, r.top()), QPointF(r.right(), r.top() + fold)});
    p.setBrush(accent.lighter(150));
    p.drawPolygon(QPolygonF{QPointF(r.right() - fold, r.top()), QPointF(r.right() - fold, r.top() + fold),
                            QPointF(r.right(), r.top() + fold)});
    p.restore();
}

}  // namespace HubArt::Shapes
