/*
 * Paints small module previews into a QImage and puts them on controls. draw() runs a fixed
 * sequence of frame, motif, bottom strip and, for pictures that lead nowhere, a pale veil; the
 * show functions hand the result to a PictureBox or Canvas together with a matching cursor. The
 * Art value steers the stages, while the accent colour is chosen once in draw() and passed down.
 * Sizes are largely fractions of the area held within pixel limits, so the same code serves large
 * and small controls. Pen and brush are not restored between stages, so new drawing code must set
 * both itself.
 */
#include "shell/hubs/HubArt.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <algorithm>

#include "platform/controls/Canvas.h"
#include "platform/controls/PictureBox.h"
#include "shell/hubs/HubArtShapes.h"

namespace HubArt {

// Motifs of one family share a colour, and the previews in PreviewArt.cpp take their accent from
// here too. The switch has no default, so a compiler can warn when a new motif is forgotten;
// Plain, like a value that is not listed, reaches the grey at the end.
QColor accentOf(Motif motif) {
    switch (motif) {
        case Motif::ShopSign:
        case Motif::Navigation:
            return QColor(0xE8, 0x5D, 0x2A);
        case Motif::Poster:
        case Motif::Carousel:
        case Motif::ThumbnailsRow:
        case Motif::ThumbnailsColumn:
            return QColor(0x2F, 0x80, 0xC9);
        case Motif::Flip:
        case Motif::PictureRow:
        case Motif::Blinds:
        case Motif::Mask:
            return QColor(0x8E, 0x5B, 0xC4);
        case Motif::Countdown:
            return QColor(0xD6, 0x3A, 0x4A);
        case Motif::Marquee:
        case Motif::Compare:
            return QColor(0x1E, 0x9E, 0x8F);
        case Motif::Showcase:
        case Motif::Products:
        case Motif::Enlarge:
        case Motif::Stage:
            return QColor(0xF0, 0x8A, 0x24);
        case Motif::ServiceBar:
        case Motif::FloatingService:
            return QColor(0x2D, 0xA4, 0x4E);
        case Motif::Footer:
        case Motif::CategoryColumn:
            return QColor(0x56, 0x6B, 0x85);
        case Motif::Reasons:
        case Motif::Promotion:
            return QColor(0xC9, 0x3C, 0x7A);
        case Motif::Plain:
            break;
    }
    return QColor(0x70, 0x78, 0x84);
}

namespace {

using namespace Shapes;

// Draws one motif inside r, the area draw() leaves after padding and strip. Rows of equal cells
// follow one pattern: the gaps are taken off the width, the rest is divided by n, and cell i
// starts at i * (cell + gap). Pen, brush and font stay changed on return, but clips are wrapped in
// save and restore, because a leftover clip would also cut the strip drawn later.
void motif(QPainter& p, const QRectF& r, const Art& art, const QColor& accent) {
    const qreal w = r.width(), h = r.height();
    switch (art.motif) {
        case Motif::ShopSign: {
            p.setPen(Qt::NoPen);
            p.setBrush(accent.lighter(170));
            p.drawRect(r);
            // The round logo is limited by both sides, so it neither outgrows a flat sign nor
            // crowds a narrow one. In an area of 300 by 40 it is min(28, 60) = 28 across, centred
            // 24 from the left, and the text bars start at 52.
            const qreal s = std::min(h * 0.7, w * 0.2);
            p.setBrush(accent);
            p.drawEllipse(QPointF(r.left() + h * 0.5 + 4, r.center().y()), s / 2, s / 2);
            lines(p, QRectF(r.left() + h + 12, r.top() + h * 0.25, w * 0.3, h * 0.5), 2, accent.darker(120));
            p.setPen(accent);
            p.setBrush(Qt::white);
            // The search box starts 28% from the right edge and is 22% wide; its button takes the
            // next 5%, which leaves 1% of the width free at the end.
            const QRectF search(r.right() - w * 0.28, r.center().y() - h * 0.15, w * 0.22, h * 0.3);
            p.drawRect(search);
            p.setBrush(accent);
            p.drawRect(QRectF(search.right(), search.top(), w * 0.05, search.height()));
            break;
        }
        case Motif::Navigation: {
            p.setPen(Qt::NoPen);
            p.setBrush(accent);
            p.drawRect(r);
            const int n = 7;
            const qreal tw = w / n;
            for (int i = 0; i < n; ++i) {
                p.setBrush(i == 0 ? accent.darker(130) : accent);
                p.drawRect(QRectF(r.left() + i * tw, r.top(), tw - 1, h));
                lines(p, QRectF(r.left() + i * tw + tw * 0.25, r.top() + h * 0.35, tw * 0.5, h * 0.3), 1,
                      QColor(255, 255, 255, 200));
            }
            break;
        }
        case Motif::Poster:
            scene(p, r, accent);
            break;
        case Motif::Carousel:
            scene(p, r, accent);
            // The arrow size follows the height but stays within 4 to 12 pixels: a height of 30
            // gives 4, 100 gives 8 and 200 gives 12. Arrows and dots come after the scene because
            // they lie on top of it.
            arrow(p, QPointF(r.left() + 6, r.center().y()), std::clamp<qreal>(h * 0.08, 4, 12), true,
                  QColor(255, 255, 255, 220));
            arrow(p, QPointF(r.right() - 6, r.center().y()), std::clamp<qreal>(h * 0.08, 4, 12), false,
                  QColor(255, 255, 255, 220));
            dots(p, r, 5);
            break;
        case Motif::ThumbnailsRow: {
            const qreal th = h * 0.24;
            scene(p, QRectF(r.left(), r.top(), w, h - th - 3), accent);
            const int n = 5;
            // Five thumbnails share the width left by four gaps of 3 pixels: 312 gives (312 - 12)
            // / 5 = 60 each, and the last one ends exactly at the right edge. The first is
            // darkened to mark it as the current one; a factor of 100 leaves the colour as it is.
            const qreal tw = (w - 3 * (n - 1)) / n;
            for (int i = 0; i < n; ++i)
                scene(p, QRectF(r.left() + i * (tw + 3), r.bottom() - th, tw, th),
                      accent.darker(i == 0 ? 140 : 100));
            break;
        }
        case Motif::ThumbnailsColumn: {
            const qreal tw = w * 0.22;
            scene(p, QRectF(r.left(), r.top(), w - tw - 3, h), accent);
            const int n = 4;
            const qreal th = (h - 3 * (n - 1)) / n;
            for (int i = 0; i < n; ++i)
                scene(p, QRectF(r.right() - tw, r.top() + i * (th + 3), tw, th),
                      accent.darker(i == 0 ? 140 : 100));
            break;
        }
        case Motif::Flip: {
            // A count of 0 or less falls back to three cards. Odd indexes show the back with text
            // bars, so with three cards just the middle one is turned.
            const int n = art.count > 0 ? art.count : 3;
            const qreal gap = 6;
            const qreal cw = (w - gap * (n - 1)) / n;
            for (int i = 0; i < n; ++i) {
                const QRectF c(r.left() + i * (cw + gap), r.top(), cw, h);
                if (i % 2) {
                    p.setPen(Qt::NoPen);
                    p.setBrush(accent);
                    p.drawRect(c);
                    lines(p, c.adjusted(cw * 0.15, h * 0.3, -cw * 0.15, -h * 0.3), 3,
                          QColor(255, 255, 255, 210));
                } else {
                    scene(p, c, accent);
                }
            }
            break;
        }
        case Motif::PictureRow: {
            const int n = art.count > 0 ? art.count : 3;
            const qreal gap = 6;
            const qreal cw = (w - gap * (n - 1)) / n;
            for (int i = 0; i < n; ++i)
                scene(p, QRectF(r.left() + i * (cw + gap), r.top(), cw, h),
                      i % 2 ? accent.darker(115) : accent);
            break;
        }
        case Motif::Countdown: {
            scene(p, r, accent);
            // The digit boxes stop growing at 30 pixels high. At that height each is 39 wide and
            // the gaps are 0.4 * 39 = 15.6, so the whole clock is 3 * 39 + 2 * 15.6 = 148.2 wide
            // and starts 74.1 left of the centre.
            const qreal bh = std::min(h * 0.3, 30.0);
            const qreal bw = bh * 1.3;
            const QStringList parts{QStringLiteral("02"), QStringLiteral("15"), QStringLiteral("30")};
            const qreal total = bw * 3 + bw * 0.8;
            qreal x = r.center().x() - total / 2;
            QFont f = p.font();
            // The floor of 8 keeps the digits from vanishing in a tiny preview and guarantees a
            // positive size, which setPixelSize requires.
            f.setPixelSize(std::max<int>(8, bh * 0.6));
            f.setBold(true);
            p.setFont(f);
            for (int i = 0; i < 3; ++i) {
                const QRectF b(x, r.center().y() - bh / 2, bw, bh);
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(0x22, 0x22, 0x22, 220));
                p.drawRoundedRect(b, 3, 3);
                p.setPen(Qt::white);
                p.drawText(b, Qt::AlignCenter, parts[i]);
                x += bw + bw * 0.4;
            }
            break;
        }
        case Motif::Marquee: {
            const qreal aw = std::clamp<qreal>(h * 0.12, 5, 12);
            // Two arrow sizes are kept free on each side, so the cards never run under the arrows.
            const QRectF inner = r.adjusted(aw * 2, 0, -aw * 2, 0);
            p.save();
            p.setClipRect(inner, Qt::IntersectClip);
            // Cards are cut at both ends to suggest movement. With an inner width of 360 each card
            // is 100 wide, the first starts at -40 and the fourth runs from 272 to 372, so the
            // clip trims both.
            const qreal cw = inner.width() / 3.6;
            for (int i = 0; i < 5; ++i)
                card(p, QRectF(inner.left() - cw * 0.4 + i * (cw + 4), inner.top(), cw, inner.height()),
                     accent);
            // The clip has to go before the arrows are drawn, because they stand outside the inner
            // rectangle.
            p.restore();
            arrow(p, QPointF(r.left(), r.center().y()), aw, true, accent.darker(120));
            arrow(p, QPointF(r.right(), r.center().y()), aw, false, accent.darker(120));
            break;
        }
        case Motif::Showcase: {
            scene(p, r, accent);
            const QRectF row = r.adjusted(w * 0.05, h * 0.45, -w * 0.05, -h * 0.08);
            grid(p, row, 5, 1, accent);
            break;
        }
        case Motif::Products: {
            const int columns = art.count > 0 ? art.count : 4;
            // More than five products are split into two rows, and the count is then halved with
            // integer division: 8 becomes two rows of 4, 7 becomes two rows of 3, while 5 stays a
            // single row of 5.
            const int rows = art.count > 5 ? 2 : 1;
            grid(p, r, rows == 2 ? columns / 2 : columns, rows, accent);
            break;
        }
        case Motif::ServiceBar: {
            p.setPen(Qt::NoPen);
            p.setBrush(accent.lighter(160));
            p.drawRect(r);
            const qreal step = w * 0.58 / 4;
            // The third limit keeps the text bars' width positive. They get step - 3.4 * rad, and
            // with rad at most 0.26 * step that is at least about 0.12 * step. They end one radius
            // short of the next bubble.
            const qreal rad = std::min({h * 0.3, 14.0, step * 0.26});
            for (int i = 0; i < 4; ++i) {
                const QPointF c(r.left() + rad * 1.4 + i * step, r.center().y());
                bubble(p, c, rad, accent);
                lines(p, QRectF(c.x() + rad * 1.4, c.y() - rad * 0.6, step - rad * 3.4, rad * 1.2), 2,
                      accent.darker(130));
            }
            lines(p, QRectF(r.left() + w * 0.66, r.top() + h * 0.2, w * 0.3, h * 0.6), 3, accent.darker(130));
            break;
        }
        case Motif::Footer: {
            p.setPen(Qt::NoPen);
            p.setBrush(accent.lighter(185));
            p.drawRect(r);
            const qreal barH = h * 0.22;
            const int n = art.count > 0 ? art.count : 4;
            const qreal cw = w / n;
            for (int i = 0; i < n; ++i) {
                // A column runs from 10% to 68% of the height and the bottom bar begins at 78%, so
                // a tenth of the height stays free above and below the columns.
                const QRectF col(r.left() + i * cw + cw * 0.12, r.top() + h * 0.1, cw * 0.7,
                                 h - barH - h * 0.2);
                p.setBrush(accent);
                p.drawRoundedRect(
                    QRectF(col.left(), col.top(), col.width() * 0.5, std::max<qreal>(3, col.height() * 0.18)),
                    2, 2);
                lines(p, col.adjusted(0, col.height() * 0.3, 0, 0), 3);
            }
            p.setPen(Qt::NoPen);
            p.setBrush(accent.darker(130));
            p.drawRect(QRectF(r.left(), r.bottom() - barH, w, barH));
            break;
        }
        case Motif::FloatingService: {
            p.setPen(Qt::NoPen);
            p.setBrush(accent.lighter(160));
            p.drawRoundedRect(r, 4, 4);
            // Bubbles at both ends, the middle left free for a caption.
            const qreal rad = std::min(w * 0.3, 14.0);
            for (const qreal y :
                 {r.top() + rad * 1.6, r.top() + rad * 4.6, r.bottom() - rad * 4.6, r.bottom() - rad * 1.6})
                bubble(p, QPointF(r.center().x(), y), rad, accent);
            break;
        }
        case Motif::CategoryColumn: {
            p.setPen(Qt::NoPen);
            p.setBrush(accent);
            // The header takes a tenth of the height up to 26 pixels, and eight rows share what is
            // left after a gap of 4. For a height of 300 that is 26 for the header and (300 - 30)
            // / 8 = 33.75 per row, of which 2 stay free as a separator.
            const qreal hh = std::min(h * 0.1, 26.0);
            p.drawRect(QRectF(r.left(), r.top(), w, hh));
            lines(p, QRectF(r.left() + w * 0.1, r.top() + hh * 0.3, w * 0.5, hh * 0.4), 1,
                  QColor(255, 255, 255, 220));
            const int n = 8;
            const qreal rh = (h - hh - 4) / n;
            for (int i = 0; i < n; ++i) {
                const QRectF row(r.left(), r.top() + hh + 4 + i * rh, w, rh - 2);
                p.setPen(Qt::NoPen);
                p.setBrush(i % 2 ? QColor(0xEE, 0xF1, 0xF5) : QColor(0xF7, 0xF8, 0xFA));
                p.drawRect(row);
                p.setBrush(accent.lighter(130));
                p.drawEllipse(QPointF(row.left() + 8, row.center().y()), 2.5, 2.5);
                lines(p, QRectF(row.left() + 16, row.top() + row.height() * 0.3, w * 0.6, row.height() * 0.4),
                      1);
            }
            break;
        }
        case Motif::Blinds: {
            scene(p, r, accent);
            const int n = 8;
            const qreal sw = w / n;
            p.setPen(Qt::NoPen);
            for (int i = 0; i < n; i += 2) {
                // A gradient's points are painter coordinates, not relative to the shape being
                // filled, so every slat needs its own gradient running from its left to its right
                // edge.
                QLinearGradient g(r.left() + i * sw, 0, r.left() + (i + 1) * sw, 0);
                g.setColorAt(0, QColor(accent.red(), accent.green(), accent.blue(), 230));
                g.setColorAt(1, QColor(accent.red(), accent.green(), accent.blue(), 40));
                p.setBrush(g);
                p.drawRect(QRectF(r.left() + i * sw, r.top(), sw, h));
            }
            break;
        }
        case Motif::Enlarge: {
            const int n = 4;
            const qreal gap = 6;
            const qreal cw = (w - gap * (n - 1)) / n;
            for (int i = 0; i < n; ++i) {
                QRectF c(r.left() + i * (cw + gap), r.top() + h * 0.15, cw, h * 0.7);
                // The second card grows by 4.8 pixels to each side and up to the full height. The
                // gap is 6, so 1.2 pixels remain and the next card, drawn later, does not cover
                // it.
                if (i == 1) c = c.adjusted(-gap * 0.8, -h * 0.15, gap * 0.8, h * 0.15);
                card(p, c, accent);
                if (i == 1) {
                    p.setPen(QPen(accent.darker(120), 2));
                    p.setBrush(Qt::NoBrush);
                    p.drawRect(c);
                }
            }
            break;
        }
        case Motif::Stage: {
            const int columns = 4, rows = 2;
            const qreal gap = 6;
            const qreal cw = (w - gap * (columns - 1)) / columns;
            const qreal ch = (h - gap * (rows - 1)) / rows;
            for (int y = 0; y < rows; ++y)
                for (int x = 0; x < columns; ++x) {
                    // Tiles are 3 pixels smaller than their cells, so a shadow moved by 3 ends at
                    // the cell's edge and does not reach into the gap.
                    const QRectF c(r.left() + x * (cw + gap), r.top() + y * (ch + gap), cw - 3, ch - 3);
                    p.setPen(Qt::NoPen);
                    p.setBrush(QColor(0, 0, 0, 50));
                    p.drawRect(c.translated(3, 3));
                    scene(p, c, accent);
                }
            break;
        }
        case Motif::Compare: {
            const qreal half = (w - 8) / 2;
            scene(p, QRectF(r.left(), r.top(), half, h), accent);
            scene(p, QRectF(r.right() - half, r.top(), half, h), accent.darker(130));
            const qreal rad = std::min(h * 0.18, 18.0);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0xE5, 0x39, 0x35));
            p.drawEllipse(r.center(), rad, rad);
            QFont f = p.font();
            f.setPixelSize(std::max<int>(8, rad * 0.9));
            f.setBold(true);
            p.setFont(f);
            p.setPen(Qt::white);
            p.drawText(QRectF(r.center().x() - rad, r.center().y() - rad, rad * 2, rad * 2), Qt::AlignCenter,
                       QStringLiteral("VS"));
            dots(p, r, 5);
            break;
        }
        case Motif::Mask: {
            // The pieces are given in fractions of the area, with narrow slanted gaps between
            // them. In an area of 200 by 100 the second one becomes (90,0), (200,0), (200,40),
            // (76,40).
            const QList<QPolygonF> pieces{
                QPolygonF{QPointF(0, 0), QPointF(0.42, 0), QPointF(0.32, 0.55), QPointF(0, 0.55)},
                QPolygonF{QPointF(0.45, 0), QPointF(1, 0), QPointF(1, 0.4), QPointF(0.38, 0.4)},
                QPolygonF{QPointF(0, 0.6), QPointF(0.31, 0.6), QPointF(0.25, 1), QPointF(0, 1)},
                QPolygonF{QPointF(0.36, 0.45), QPointF(0.7, 0.45), QPointF(0.62, 1), QPointF(0.28, 1)},
                QPolygonF{QPointF(0.74, 0.45), QPointF(1, 0.45), QPointF(1, 1), QPointF(0.66, 1)},
            };
            for (int i = 0; i < pieces.size(); ++i) {
                QPolygonF poly;
                for (const QPointF& pt : pieces[i])
                    poly << QPointF(r.left() + pt.x() * w, r.top() + pt.y() * h);
                QPainterPath path;
                path.addPolygon(poly);
                // Each piece needs its own save and restore: IntersectClip narrows the clip
                // already set, and as the pieces do not overlap, the second would otherwise be
                // clipped away entirely. The scene fills the bounding box and the path cuts it to
                // shape.
                p.save();
                p.setClipPath(path, Qt::IntersectClip);
                scene(p, poly.boundingRect(), i % 2 ? accent.darker(120) : accent);
                p.restore();
            }
            break;
        }
        case Motif::Reasons: {
            const int n = 3;
            const qreal rh = h / n;
            for (int i = 0; i < n; ++i) {
                const QRectF row(r.left(), r.top() + i * rh, w, rh - 4);
                const qreal rad = std::min(row.height() * 0.35, 14.0);
                p.setPen(Qt::NoPen);
                p.setBrush(accent);
                p.drawEllipse(QPointF(row.left() + rad + 2, row.center().y()), rad, rad);
                lines(p,
                      QRectF(row.left() + rad * 2 + 10, row.top() + row.height() * 0.2, w * 0.7,
                             row.height() * 0.6),
                      2);
            }
            break;
        }
        case Motif::Promotion: {
            p.setPen(Qt::NoPen);
            p.setBrush(accent.lighter(175));
            p.drawRect(r);
            // Horn and sound lines are scaled by s, centred at 28% of the width. The longest line
            // ends at most at 0.28 + 0.7 * 0.3 = 0.49 of the width, clear of the text bars that
            // start at 0.55.
            const qreal s = std::min(h * 0.6, w * 0.3);
            const QPointF c(r.left() + w * 0.28, r.center().y());
            QPolygonF horn{
                QPointF(c.x() - s * 0.45, c.y() - s * 0.18), QPointF(c.x() + s * 0.35, c.y() - s * 0.5),
                QPointF(c.x() + s * 0.35, c.y() + s * 0.5), QPointF(c.x() - s * 0.45, c.y() + s * 0.18)};
            p.setBrush(accent);
            p.drawPolygon(horn);
            p.setPen(QPen(accent, std::max<qreal>(1.5, s * 0.06), Qt::SolidLine, Qt::RoundCap));
            for (int i = -1; i <= 1; ++i)
                p.drawLine(QPointF(c.x() + s * 0.5, c.y() + i * s * 0.3),
                           QPointF(c.x() + s * 0.7, c.y() + i * s * 0.42));
            lines(p, QRectF(r.left() + w * 0.55, r.top() + h * 0.25, w * 0.38, h * 0.5), 3,
                  accent.darker(120));
            break;
        }
        case Motif::Plain:
            lines(p, r.adjusted(w * 0.2, h * 0.3, -w * 0.2, -h * 0.3), 3);
            break;
    }
}

// Writes the hint tag at the right end and the caption in what is left of it. A Static lead has no
// hint, so its caption may use the whole strip, and an empty caption leaves the tag alone.
void stripText(QPainter& p, const QRectF& strip, const Art& art, const QColor& accent) {
    const QString hint = art.lead == Lead::Opens       ? QStringLiteral("点击制作 ▸")
                         : art.lead == Lead::OpensPage ? QStringLiteral("打开网页 ▸")
                         : art.lead == Lead::Nothing   ? QStringLiteral("暂未开放")
                                                       : QString();
    QFont f = p.font();
    f.setPixelSize(std::clamp<int>(int(strip.height() * 0.55), 10, 16));
    p.setFont(f);
    const QFontMetricsF fm(f);
    // The 16 extra pixels are 4 outside the tag and 6 of padding on each side of the words. The
    // width must be measured after the pixel size is set, because the metrics belong to that font.
    const qreal hintW = hint.isEmpty() ? 0 : fm.horizontalAdvance(hint) + 16;
    if (!hint.isEmpty()) {
        const QRectF tag(strip.right() - hintW, strip.top() + 3, hintW - 4, strip.height() - 6);
        p.setPen(Qt::NoPen);
        p.setBrush(art.lead == Lead::Nothing ? QColor(0x9A, 0xA0, 0xA8) : accent);
        p.drawRoundedRect(tag, tag.height() / 2, tag.height() / 2);
        p.setPen(Qt::white);
        p.drawText(tag, Qt::AlignCenter, hint);
    }
    if (!art.caption.isEmpty()) {
        f.setBold(true);
        p.setFont(f);
        p.setPen(QColor(0x2B, 0x2F, 0x36));
        const QRectF text = strip.adjusted(8, 0, -hintW - 4, 0);
        // The caption is elided with metrics of the bold font, not with fm, which was taken before
        // the font became bold; the narrower regular widths could let the text run past its box.
        p.drawText(text, Qt::AlignVCenter | Qt::AlignLeft,
                   QFontMetricsF(f).elidedText(art.caption, Qt::ElideRight, text.width()));
    }
}

Qt::CursorShape cursorOf(Lead lead) {
    return lead == Lead::Opens || lead == Lead::OpensPage ? Qt::PointingHandCursor : Qt::ArrowCursor;
}

}  // namespace

// Paints in order from back to front. The requested size is raised to one pixel in each direction
// because a painter cannot work on a null image, and the fill is needed because a new QImage holds
// uninitialised memory.
QImage draw(const QSize& size, const Art& art) {
    QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QColor accent = art.lead == Lead::Nothing ? QColor(0xA8, 0xAE, 0xB6) : accentOf(art.motif);
    const QRectF frame = frameRect(size);
    paintFrame(p, frame, accent);

    // A Static picture without caption has no strip and its motif gets that room. Otherwise the
    // strip takes 16% of the height within 20 to 30 pixels: 100 gives 20, 150 gives 24 and 250
    // gives 30.
    const bool strip = !art.caption.isEmpty() || art.lead != Lead::Static;
    const qreal stripH = strip ? std::clamp<qreal>(size.height() * 0.16, 20, 30) : 0;
    const qreal pad = paddingOf(size);
    const QRectF area = frame.adjusted(pad, pad, -pad, -pad - stripH);
    // In very small controls padding and strip can use up the whole area or turn it negative, so
    // the motif is then left out and just frame and strip appear.
    if (area.width() > 4 && area.height() > 4) motif(p, area, art, accent);
    if (strip)
        stripText(p, QRectF(frame.left(), frame.bottom() - stripH - 2, frame.width() - 4, stripH), art,
                  accent);
    // The veil comes last so that it fades the motif and the strip as well as the frame.
    if (art.lead == Lead::Nothing) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 90));
        p.drawRoundedRect(frame, 5, 5);
    }
    return image;
}

// The picture is made for the size the control has at this moment, so call it once the layout has
// settled, and again after a change of size.
void show(PictureBox* box, const Art& art) {
    box->setPixmap(QPixmap::fromImage(draw(box->size(), art)));
    box->setCursor(cursorOf(art.lead));
}

// The picture has transparent parts, so the canvas is cleared before the new drawing goes on.
void show(Canvas* canvas, const Art& art) {
    canvas->clearDrawing();
    canvas->drawPicture(draw(canvas->size(), art), canvas->rect());
    canvas->setCursor(cursorOf(art.lead));
}

// Caption and lead are removed from a copy, so draw() makes neither strip nor grey colours. The
// cursor still comes from the original lead, which keeps a canvas that opens something
// recognisable.
void showUnderLabel(Canvas* canvas, const Art& art) {
    Art plain = art;
    plain.caption.clear();
    plain.lead = Lead::Static;
    QImage image = draw(canvas->size(), plain);
    QPainter p(&image);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 110));
    p.drawRect(image.rect());
    // The painter has to be finished before the image is passed on, since it still works on that
    // image's memory.
    p.end();
    canvas->clearDrawing();
    canvas->drawPicture(image, canvas->rect());
    canvas->setCursor(cursorOf(art.lead));
}

}  // namespace HubArt
