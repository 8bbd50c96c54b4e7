/*
 * Draws preview pictures for modules and numbered sample backgrounds, and puts them into labels
 * and picture boxes. For a preview, showPreview() measures the label, drawPreview() paints the
 * framed card, and lookOf() supplies the accent's motif and the function that fills the card.
 * Those functions divide their area into fractions with part(), row() and column() and fill the
 * cells with the shared shapes, so the drawings scale with the box. Backgrounds take their own
 * path through drawBackground(), where the number alone decides colour and pattern. Painting order
 * matters throughout, because later shapes cover earlier ones.
 */
#include "shell/hubs/PreviewArt.h"

#include <QLabel>
#include <QPainterPath>
#include <QPixmap>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "platform/controls/PictureBox.h"
#include "shell/hubs/HubArt.h"
#include "shell/hubs/HubArtShapes.h"

namespace HubArt {
namespace {

using namespace Shapes;

// Shared by several drawings: ink for words, grey for inactive bars, red for prices and the
// favourite button.
const QColor kInk(0x2B, 0x2F, 0x36);
const QColor kGrey(0x9A, 0xA3, 0xAF);
const QColor kPrice(0xE5, 0x39, 0x35);

// A part of r given in fractions of its size.
QRectF part(const QRectF& r, qreal x, qreal y, qreal w, qreal h) {
    // Fractions are relative to r, so calls can be nested: the part (0.25, 0.5, 0.5, 0.25) of a
    // 200 x 100 box at the origin starts at (50, 50) and measures 100 x 25.
    return QRectF(r.left() + x * r.width(), r.top() + y * r.height(), w * r.width(), h * r.height());
}

// Restores the painter afterwards, so it can be called in the middle of other drawing without
// disturbing pen or brush.
void fill(QPainter& p, const QRectF& r, const QColor& color) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawRect(r);
    p.restore();
}

// The stroke is centred on the edge of r, so half its width falls outside. Callers that need it
// inside must shrink r first, as drawHoverBorder() does.
void outline(QPainter& p, const QRectF& r, const QColor& color, qreal width = 1) {
    p.save();
    p.setPen(QPen(color, width));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
    p.restore();
}

// Has to be painted before the box it belongs to, since it is the same rectangle shifted right and
// down by 2 to 5 pixels.
void shadow(QPainter& p, const QRectF& r) {
    const qreal d = std::clamp<qreal>(r.width() * 0.04, 2, 5);
    fill(p, r.translated(d, d), QColor(0, 0, 0, 60));
}

// Cells side by side with a gap between them.
QList<QRectF> row(const QRectF& r, int n, qreal gap) {
    QList<QRectF> cells;
    // There is one gap fewer than there are cells, so the last cell ends at the right edge. A
    // width of 100 with n = 4 and a gap of 4 gives cells of 22, starting at 0, 26, 52 and 78.
    const qreal w = (r.width() - gap * (n - 1)) / n;
    for (int i = 0; i < n; ++i) cells << QRectF(r.left() + i * (w + gap), r.top(), w, r.height());
    return cells;
}

QList<QRectF> column(const QRectF& r, int n, qreal gap) {
    QList<QRectF> cells;
    // Same sum as in row(), applied to the height. Three cells in a height of 100 with a gap of 5
    // are 30 high each.
    const qreal h = (r.height() - gap * (n - 1)) / n;
    for (int i = 0; i < n; ++i) cells << QRectF(r.left(), r.top() + i * (h + gap), r.width(), h);
    return cells;
}

// Words spread evenly over a bar, with a separator between them where one is given.
void menu(QPainter& p, const QRectF& r, const QStringList& words, const QColor& color, qreal maxPx,
          const QString& separator = {}) {
    // Cells touch, with a gap of 0, so the 4 pixels trimmed from both sides of a word are what
    // keeps neighbours apart.
    const QList<QRectF> cells = row(r, int(words.size()), 0);
    for (int i = 0; i < words.size(); ++i) {
        text(p, cells[i].adjusted(4, 0, -4, 0), words[i], color, Qt::AlignCenter, false, maxPx);
        // The separator sits in an 8-pixel box straddling the boundary, in the space the words
        // leave free. The first cell has none, so separators appear between words and not in front
        // of them.
        if (!separator.isEmpty() && i > 0)
            text(p, QRectF(cells[i].left() - 4, r.top(), 8, r.height()), separator, color, Qt::AlignCenter,
                 false, maxPx);
    }
}

// A messenger entry: a chat bubble and the service name (or a text bar) after it.
void chat(QPainter& p, const QRectF& r, const QColor& accent, const QString& name = {}) {
    // Limited by height and by width, so a narrow entry keeps room for its text. In a 100 x 20
    // entry the radius is 8.4 and the text starts at 21.
    const qreal rad = std::min(r.height() * 0.42, r.width() * 0.2);
    bubble(p, QPointF(r.left() + rad * 1.1, r.center().y()), rad, accent);
    const QRectF after(r.left() + rad * 2.5, r.top(), r.width() - rad * 2.5, r.height());
    // Without a name one bar stands in for the text, in a darker shade of the bubble's colour and
    // trimmed by a fifth of the height at top and bottom.
    if (name.isEmpty())
        lines(p, after.adjusted(0, r.height() * 0.2, 0, -r.height() * 0.2), 1, accent.darker(130));
    else
        text(p, after, name, kInk, Qt::AlignVCenter | Qt::AlignLeft, false, 11);
}

// A round icon with a mark in it, as the footers' service icons.
void icon(QPainter& p, const QPointF& c, qreal radius, const QColor& color) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawEllipse(c, radius, radius);
    p.setBrush(Qt::white);
    // The two crossing bars form a white plus sign in the middle of the disc.
    p.drawRect(QRectF(c.x() - radius * 0.45, c.y() - radius * 0.12, radius * 0.9, radius * 0.24));
    p.drawRect(QRectF(c.x() - radius * 0.12, c.y() - radius * 0.45, radius * 0.24, radius * 0.9));
    p.restore();
}

// Column titles over grey text lines.
void columns(QPainter& p, const QRectF& r, const QStringList& titles, const QColor& titleColor) {
    const QList<QRectF> cells = row(r, int(titles.size()), r.width() * 0.03);
    for (int i = 0; i < cells.size(); ++i) {
        const QRectF& c = cells[i];
        // Titles take 30 percent of the height but stop at 16 pixels, leaving the rest to the
        // bars. A height of 40 gives a title of 12 and bars from 14 on; a height of 100 gives 16
        // and 18.
        const qreal th = std::min(c.height() * 0.3, 16.0);
        text(p, QRectF(c.left(), c.top(), c.width(), th), titles[i], titleColor,
             Qt::AlignLeft | Qt::AlignVCenter, true, 12);
        lines(p, QRectF(c.left(), c.top() + th + 2, c.width(), c.height() - th - 2), 3);
    }
}

// Four icons, each followed by a bold title and text lines.
void iconTitles(QPainter& p, const QRectF& r, const QStringList& titles, const QColor& color) {
    const QList<QRectF> cells = row(r, int(titles.size()), 8);
    for (int i = 0; i < cells.size(); ++i) {
        // The width limit matters in narrow cells: the icon then takes about a quarter of the cell
        // and the words get the rest.
        const qreal rad = std::min(cells[i].height() * 0.38, cells[i].width() * 0.13);
        icon(p, QPointF(cells[i].left() + rad + 2, cells[i].center().y()), rad, color);
        // Words start past the icon's diameter plus 8 pixels, which covers its 2-pixel inset and
        // leaves 6 free.
        const QRectF words = cells[i].adjusted(rad * 2 + 8, 0, 0, 0);
        text(p, part(words, 0, 0.02, 1, 0.42), titles[i], kInk, Qt::AlignLeft | Qt::AlignVCenter, true, 12);
        lines(p, part(words, 0, 0.5, 1, 0.5), 2);
    }
}

// A row of pictures, one of which (turned; -1: none) shows its back under the pointer.
void flipRow(QPainter& p, const QRectF& r, const QColor& accent, int n, int turned, bool priced) {
    // The turned index counts from 0, and -1 matches no cell, so the whole row then shows its
    // front.
    const QList<QRectF> cells = row(r, n, std::max<qreal>(4, r.width() * 0.02));
    for (int i = 0; i < n; ++i) {
        QRectF pic = cells[i];
        if (priced) {
            // Taken from the full cell before the picture is shortened. A cell 100 high gives an
            // info strip of 22 and a picture of 76, with 2 pixels between them.
            const QRectF info(pic.left(), pic.bottom() - pic.height() * 0.22, pic.width(),
                              pic.height() * 0.22);
            pic.setBottom(info.top() - 2);
            fill(p, info, QColor(0xF4, 0xF5, 0xF7));
            // The price bar has a minimum height of 3, so it stays visible in short rows, and is
            // centred in the strip beside a grey text bar.
            const qreal bh = std::max<qreal>(3, info.height() * 0.4);
            fill(p, QRectF(info.left() + 3, info.center().y() - bh / 2, info.width() * 0.3, bh), kPrice);
            lines(p, QRectF(info.left() + info.width() * 0.45, info.top(), info.width() * 0.5, info.height()),
                  1);
        }
        if (i == turned) {
            backSide(p, pic, accent);
            // The pointer's tip goes to the centre of the turned picture, showing that hovering is
            // what turns it.
            pointer(p, pic.center(), std::clamp<qreal>(pic.height() * 0.35, 10, 22));
        } else {
            scene(p, pic, accent);
        }
    }
}

// Three pictures without prices, the middle one turned, in the central 64 percent of the height.
void drawFlipRowPlain(QPainter& p, const QRectF& r, const QColor& accent) {
    flipRow(p, part(r, 0, 0.18, 1, 0.64), accent, 3, 1, false);
}

// The same row with prices; it takes 84 percent of the height to make room for the info strips.
void drawFlipRow(QPainter& p, const QRectF& r, const QColor& accent) {
    flipRow(p, part(r, 0, 0.08, 1, 0.84), accent, 3, 1, true);
}

void drawHoverEnlarge(QPainter& p, const QRectF& r, const QColor& accent) {
    // Thumbnails are square and limited by both dimensions. In an area 440 wide and at least 200
    // high the side is 100, and the remaining 40 pixels are shared by the three gaps.
    const qreal side = std::min(r.width() / 4.4, r.height() * 0.5);
    const QRectF strip(r.left(), r.bottom() - side, r.width(), side);
    const QList<QRectF> thumbs = row(strip, 4, (r.width() - side * 4) / 3);
    for (const QRectF& t : thumbs) scene(p, t, accent);
    // The enlarged picture hangs over the second thumbnail and covers the upper 45 percent of the
    // strip. It is drawn after the thumbnails so that it lies on top of them.
    const QRectF big(thumbs[1].left() - side * 0.1, r.top(), side * 1.9, r.height() - side * 0.55);
    shadow(p, big);
    fill(p, big, Qt::white);
    scene(p, big.adjusted(3, 3, -3, -3), accent.darker(110));
    outline(p, big, accent.darker(130));
    // The tip rests on the second thumbnail just below the enlarged picture, so it is still seen
    // to be hovering over the small one.
    pointer(p, QPointF(thumbs[1].center().x(), thumbs[1].bottom() - side * 0.4), side * 0.4);
}

void drawSixPictureFlip(QPainter& p, const QRectF& r, const QColor& accent) {
    const qreal gap = std::max<qreal>(3, r.width() * 0.015);
    const QList<QRectF> rows = column(r, 2, gap);
    // 220, 220, 500 on top; 500, 220, 220 below.
    const qreal unit = (r.width() - gap * 2) / 940;
    QList<QRectF> cells;
    for (int y = 0; y < 2; ++y) {
        // Reversing the order puts the wide picture at opposite ends of the two rows, while the
        // sum stays 940 in both.
        const QList<int> widths = y == 0 ? QList<int>{220, 220, 500} : QList<int>{500, 220, 220};
        qreal x = r.left();
        for (int w : widths) {
            cells << QRectF(x, rows[y].top(), w * unit, rows[y].height());
            x += w * unit + gap;
        }
    }
    // Cells are numbered row by row, so index 4 is the middle one of the lower row. The pointer
    // below uses the same index and must change with it.
    for (int i = 0; i < cells.size(); ++i)
        if (i == 4)
            backSide(p, cells[i], accent);
        else
            scene(p, cells[i], i % 2 ? accent.darker(112) : accent);
    pointer(p, cells[4].center(), std::clamp<qreal>(cells[4].height() * 0.4, 10, 20));
}

void drawEightPictureStage(QPainter& p, const QRectF& r, const QColor& accent) {
    scene(p, r, accent.lighter(125));
    // A translucent white veil fades the backdrop, so the thumbnails and the large picture stand
    // out against it.
    fill(p, r, QColor(255, 255, 255, 90));
    const qreal gap = std::max<qreal>(3, r.height() * 0.03);
    const QRectF inner = r.adjusted(gap, gap, -gap, -gap);
    const qreal tw = inner.width() * 0.16;
    // Two columns of four thumbnails, each 16 percent of the inner width, flank the stage.
    const QList<QRectF> left = column(QRectF(inner.left(), inner.top(), tw, inner.height()), 4, gap);
    const QList<QRectF> right = column(QRectF(inner.right() - tw, inner.top(), tw, inner.height()), 4, gap);
    for (int i = 0; i < 4; ++i) {
        scene(p, left[i], accent);
        scene(p, right[i], accent.darker(115));
    }
    // The white frame singles out the second thumbnail on the left.
    outline(p, left[1], Qt::white, 2);
    // Leaves two and a half gaps between the large picture and both columns, which also gives its
    // shadow room on the right.
    const QRectF big = inner.adjusted(tw + gap * 2.5, gap, -tw - gap * 2.5, -gap);
    shadow(p, big);
    fill(p, big, Qt::white);
    scene(p, big.adjusted(3, 3, -3, -3), accent);
    const qreal a = std::clamp<qreal>(big.height() * 0.08, 4, 9);
    // Tips sit 2 pixels inside the edges and the bodies point inwards, so both arrows lie on the
    // picture.
    arrow(p, QPointF(big.left() + 2, big.center().y()), a, true, accent.darker(140));
    arrow(p, QPointF(big.right() - 2, big.center().y()), a, false, accent.darker(140));
}

void drawBlinds(QPainter& p, const QRectF& r, const QColor& accent) {
    scene(p, r, accent);
    // Ten slices, each further along its slide to the second picture than the one before.
    const int n = 10;
    const qreal sw = r.width() / n;
    for (int i = 0; i < n; ++i) {
        // The share of a slice already covered by the second picture. The first slice is at 0.115
        // and the eighth at 0.92; the ninth would reach 1.035, so the clamp makes it and the tenth
        // complete.
        const qreal done = std::clamp<qreal>((i + 1) / qreal(n) * 1.15, 0, 1);
        p.save();
        p.setClipRect(QRectF(r.left() + i * sw, r.top(), sw, r.height() * done), Qt::IntersectClip);
        // The second picture is drawn whole each time and cut by the clip, so the slices join into
        // one image. Drawing it into the slice's own rectangle would give ten small pictures
        // instead.
        scene(p, r, QColor(0xD6, 0x8A, 0x2F));
        p.restore();
    }
    p.save();
    p.setPen(QPen(QColor(255, 255, 255, 200), 1));
    // Nine thin lines mark the inner boundaries; the outer edges get none.
    for (int i = 1; i < n; ++i)
        p.drawLine(QPointF(r.left() + i * sw, r.top()), QPointF(r.left() + i * sw, r.bottom()));
    p.restore();
}

void drawFiveGroupCompare(QPainter& p, const QRectF& r, const QColor& accent) {
    const qreal gap = std::max<qreal>(4, r.width() * 0.015);
    const qreal mid = r.width() * 0.2;
    // What the title column and the two gaps leave is halved. At a width of 400 the gap is 6, the
    // column 80 and each panel 154, which adds up to 400 again.
    const qreal side = (r.width() - mid - gap * 2) / 2;
    const QRectF left(r.left(), r.top(), side, r.height());
    const QRectF right(r.right() - side, r.top(), side, r.height());
    const QRectF titles(left.right() + gap, r.top(), mid, r.height());
    for (const QRectF& panel : {left, right}) {
        // The loop runs over copies in an initializer list, so the panel is recognised by its
        // value and not by its address.
        const bool first = panel == left;
        const qreal th = panel.height() * 0.2;
        fill(p, QRectF(panel.left(), panel.top(), panel.width(), th), accent.darker(first ? 120 : 150));
        lines(p, QRectF(panel.left() + 6, panel.top() + th * 0.25, panel.width() * 0.5, th * 0.5), 1,
              QColor(255, 255, 255, 220));
        const QRectF slide(panel.left(), panel.top() + th + 3, panel.width(), panel.height() - th - 3);
        scene(p, slide, first ? accent : accent.darker(125));
        // Five dots match the five titles in the middle, and the first is lit in both panels just
        // as the first title is.
        dots(p, slide, 5);
    }
    const QList<QRectF> pills = column(titles, 5, std::max<qreal>(2, r.height() * 0.025));
    for (int i = 0; i < 5; ++i) {
        // Pen and brush are set without saving them. The lines() call restores what it changes, so
        // they need setting again just for the next pill's colour.
        p.setPen(Qt::NoPen);
        p.setBrush(i == 0 ? accent : QColor(0xE4, 0xE8, 0xEE));
        p.drawRoundedRect(pills[i], 3, 3);
        lines(p, pills[i].adjusted(pills[i].width() * 0.2, 0, -pills[i].width() * 0.2, 0), 1,
              i == 0 ? QColor(255, 255, 255, 230) : kGrey);
    }
}

void drawFivePictureMask(QPainter& p, const QRectF& r, const QColor& accent) {
    // The 950 × 470 stage and its five cells.
    const qreal sx = r.width() / 950, sy = r.height() / 470;
    auto cell = [&](qreal x, qreal y, qreal w, qreal h) {
        return QRectF(r.left() + x * sx, r.top() + y * sy, w * sx, h * sy);
    };
    // Neighbouring cells are 10 units apart: the second spans 240 to 710 and the third starts at
    // 720. The last two shift that gap to between 470 and 480.
    const QList<QRectF> cells{cell(0, 0, 230, 470), cell(240, 0, 470, 230), cell(720, 0, 230, 230),
                              cell(240, 240, 230, 230), cell(480, 240, 470, 230)};
    for (int i = 0; i < cells.size(); ++i) {
        scene(p, cells[i], i % 2 ? accent.darker(112) : accent);
        outline(p, cells[i], QColor(0xCE, 0xCE, 0xCE));
    }
    const QRectF masked = cells[1];
    // The mask covers the wide upper cell at about 70 percent opacity (178 of 255), so the picture
    // still shows through. Text and pointer come after it to stay on top.
    fill(p, masked, QColor(0, 153, 51, 178));
    text(p, part(masked, 0, 0.35, 1, 0.3), QStringLiteral("链接"), Qt::white, Qt::AlignCenter, true, 18);
    pointer(p, QPointF(masked.left() + masked.width() * 0.7, masked.top() + masked.height() * 0.55),
            std::clamp<qreal>(masked.height() * 0.3, 10, 24));
}

void drawPictureFlip950(QPainter& p, const QRectF& r, const QColor& accent) {
    // Two rows of four priced pictures; the third in the upper row is turned and the lower row
    // shows fronts only.
    const QList<QRectF> rows = column(r, 2, std::max<qreal>(4, r.height() * 0.03));
    flipRow(p, rows[0], accent, 4, 2, true);
    flipRow(p, rows[1], accent, 4, -1, true);
}

void drawHoverBorder(QPainter& p, const QRectF& r, const QColor& accent) {
    // Four 233 × 350 pictures at their own proportions.
    const qreal gap = std::max<qreal>(4, r.width() * 0.012);
    // The height is the smaller of what the area offers and what four pictures across its width
    // would need. With a width of 1000 the gap is 12, so each picture may be 241 wide, which needs
    // a height of about 362.
    const qreal h = std::min(r.height(), (r.width() - gap * 3) / 4 * 350 / 233);
    const qreal w = h * 233 / 350;
    // Centres the four pictures, since keeping their proportions leaves space free in one
    // direction.
    const QRectF band(r.center().x() - (w * 4 + gap * 3) / 2, r.center().y() - h / 2, w * 4 + gap * 3, h);
    const QList<QRectF> cells = row(band, 4, gap);
    for (int i = 0; i < 4; ++i) scene(p, cells[i], i % 2 ? accent.darker(112) : accent);
    const qreal frame = std::max<qreal>(3, w * 6 / 233 * 2);
    // Moving the edge inwards by half the stroke keeps the whole frame within the picture. At a
    // width of 233 the stroke is 12, so the inset is 6.
    outline(p, cells[2].adjusted(frame / 2, frame / 2, -frame / 2, -frame / 2), QColor(29, 29, 29), frame);
    pointer(p, cells[2].center(), std::clamp<qreal>(h * 0.15, 10, 24));
}

void drawPromoReasons(QPainter& p, const QRectF& r, const QColor& accent) {
    outline(p, r, QColor(0xCC, 0xCC, 0xCC));
    const QRectF in = r.adjusted(4, 4, -4, -4);
    // Three columns with gaps of 2 percent: the info runs from 0 to 0.33, the picture from 0.35 to
    // 0.67 and the product list from 0.69 to 1.
    const QRectF info = part(in, 0, 0, 0.33, 1);
    const QRectF picture = part(in, 0.35, 0, 0.32, 1);
    const QRectF triggers = part(in, 0.69, 0, 0.31, 1);
    const QColor pink(0xF2, 0x6D, 0x9B);
    // The price bar: 抢购价 on pink, the price in green.
    const QRectF bar = part(info, 0, 0, 1, 0.18);
    // Grey covers the whole bar first and pink then takes the left 45 percent, leaving grey behind
    // the price.
    fill(p, bar, QColor(0xB8, 0xBD, 0xC4));
    fill(p, part(bar, 0, 0, 0.45, 1), pink);
    text(p, part(bar, 0, 0.1, 0.45, 0.8), QStringLiteral("抢购价"), Qt::white, Qt::AlignCenter, true, 20);
    text(p, part(bar, 0.45, 0.05, 0.53, 0.9), QStringLiteral("￥99"), QColor(0x1E, 0xA0, 0x3C),
         Qt::AlignRight | Qt::AlignVCenter, true, 24);
    text(p, part(info, 0, 0.2, 1, 0.1), QStringLiteral("推荐理由:"), kInk, Qt::AlignLeft | Qt::AlignVCenter,
         true, 14);
    const QStringList numbers{QStringLiteral("①"), QStringLiteral("②"), QStringLiteral("③")};
    for (int j = 0; j < 3; ++j) {
        // The three reasons start at 0.32, 0.47 and 0.62 of the height. The last ends at 0.74,
        // clear of the title block at 0.8.
        const QRectF line = part(info, 0, 0.32 + j * 0.15, 1, 0.12);
        fill(p, line, pink.lighter(135));
        text(p, part(line, 0.02, 0, 0.12, 1), numbers[j], kPrice, Qt::AlignCenter, true, 16);
        lines(p, part(line, 0.18, 0.1, 0.78, 0.8), 1, QColor(255, 255, 255, 230));
    }
    const QRectF title = part(info, 0, 0.8, 1, 0.2);
    fill(p, title, QColor(0x7F, 0xD8, 0xE6));
    text(p, part(title, 0.04, 0.1, 0.5, 0.45), QStringLiteral("商品标题:"), kInk,
         Qt::AlignLeft | Qt::AlignVCenter, false, 12);
    lines(p, part(title, 0.04, 0.55, 0.9, 0.4), 1, QColor(255, 255, 255, 230));
    outline(p, picture, QColor(0xCC, 0xCC, 0xCC));
    scene(p, picture.adjusted(3, 3, -3, -3), accent);
    const QList<QRectF> items = column(triggers, 3, std::max<qreal>(3, r.height() * 0.03));
    for (int k = 0; k < 3; ++k) {
        const QRectF item = items[k];
        // The first product has a tinted background that sets it apart from the other two.
        fill(p, item, k == 0 ? accent.lighter(170) : QColor(0xF4, 0xF5, 0xF7));
        // The thumbnail is square, so its width follows the row's height. The words begin 6 pixels
        // after it and end 2 before the row's edge.
        const qreal side = item.height() - 4;
        scene(p, QRectF(item.left() + 2, item.top() + 2, side, side), accent);
        const QRectF words(item.left() + side + 8, item.top() + 2, item.width() - side - 10,
                           item.height() - 4);
        lines(p, part(words, 0, 0, 1, 0.5), 1, QColor(0x60, 0x60, 0x60));
        const QRectF was = part(words, 0, 0.55, 0.8, 0.35);
        fill(p, was, QColor(0xE4, 0xE4, 0xE4));
        text(p, was.adjusted(3, 0, 0, 0), QStringLiteral("原价:￥199"), QColor(0x80, 0x80, 0x80),
             Qt::AlignLeft | Qt::AlignVCenter, false, 11);
        p.save();
        p.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
        // Drawn after the text, so the line strikes through the old price.
        p.drawLine(QPointF(was.left() + 3, was.center().y()), QPointF(was.right() - 3, was.center().y()));
        p.restore();
    }
}

void drawScrollingMarquee(QPainter& p, const QRectF& r, const QColor& accent) {
    const QRectF textBand = part(r, 0, 0, 1, 0.3);
    const QRectF pictures = part(r, 0, 0.38, 1, 0.62);
    fill(p, textBand, accent.lighter(175));
    text(p, part(textBand, 0.04, 0.1, 0.62, 0.8), QStringLiteral("滚动文字 新品上架"), accent.darker(150),
         Qt::AlignLeft | Qt::AlignVCenter, true, 13);
    p.save();
    // Needed because the pictures deliberately run past both ends of the strip and would otherwise
    // paint over the card's padding and border.
    p.setClipRect(pictures, Qt::IntersectClip);
    const qreal cw = pictures.width() / 3.4;
    for (int i = 0; i < 5; ++i)
        scene(p, QRectF(pictures.left() - cw * 0.6 + i * (cw + 5), pictures.top(), cw, pictures.height()),
              i % 2 ? accent.darker(115) : accent);
    p.restore();
    // Motion marks: everything runs to the left.
    const qreal a = std::clamp<qreal>(textBand.height() * 0.3, 3, 8);
    for (int i = 0; i < 3; ++i)
        arrow(p, QPointF(textBand.right() - a * (6 - i * 1.8), textBand.center().y()), a, true,
              accent.darker(110 + i * 15));
}

void drawServiceBar(QPainter& p, const QRectF& r, const QColor& accent) {
    // The notice bar: scrolling notices and the follow-us cell at its end.
    const QRectF notice = part(r, 0, 0, 1, 0.16);
    fill(p, notice, QColor(0x11, 0x11, 0x11));
    text(p, part(notice, 0.02, 0.1, 0.68, 0.8), QStringLiteral("◀ 公告1  公告1  公告1"), Qt::white,
         Qt::AlignLeft | Qt::AlignVCenter, false, 11);
    // The accent cell takes the last 28 percent of the bar, and the notice text stops at 0.7 to
    // stay out of it.
    fill(p, part(notice, 0.72, 0, 0.28, 1), accent);
    text(p, part(notice, 0.72, 0.1, 0.28, 0.8), QStringLiteral("关注我们"), Qt::white, Qt::AlignCenter, false,
         11);
    const QRectF body = part(r, 0, 0.2, 1, 0.8);
    const QRectF picture = part(body, 0, 0, 0.3, 1);
    scene(p, picture, accent);
    text(p, part(picture, 0, 0.05, 1, 0.22), QStringLiteral("客服中心"), kInk, Qt::AlignCenter, true, 12);
    const QStringList titles{QStringLiteral("售前客服："), QStringLiteral("售后客服："),
                             QStringLiteral("买家交流群")};
    const QList<QRectF> bands = column(part(body, 0.33, 0, 0.67, 1), 3, 3);
    for (int i = 0; i < 3; ++i) {
        fill(p, bands[i], i % 2 ? QColor(0xF4, 0xF6, 0xF8) : accent.lighter(185));
        text(p, part(bands[i], 0.02, 0, 0.98, 0.4), titles[i], kInk, Qt::AlignLeft | Qt::AlignVCenter, true,
             11);
        // The two service bands hold five entries, while the group band holds a single one that
        // spans the full width.
        for (const QRectF& c : row(part(bands[i], 0.02, 0.42, 0.96, 0.55), i < 2 ? 5 : 1, 2))
            chat(p, c, accent);
    }
}

void drawServiceCentre(QPainter& p, const QRectF& r, const QColor& accent) {
    outline(p, r, accent.darker(120));
    // The coloured 客服中心 cell at the left; messenger rows, hours and notice at the right.
    const QRectF side = part(r, 0, 0, 0.24, 1);
    fill(p, side, accent);
    const QList<QRectF> letters = column(part(side, 0, 0.15, 1, 0.7), 4, 1);
    const QString word = QStringLiteral("客服中心");
    // One character per cell makes the word read downwards. The four cells match the word's four
    // characters, so a longer word needs more cells.
    for (int i = 0; i < 4; ++i) text(p, letters[i], word.mid(i, 1), Qt::white, Qt::AlignCenter, true, 16);
    const QList<QRectF> rows = column(part(r, 0.27, 0.02, 0.71, 0.96), 4, 2);
    const QList<QRectF> people = row(rows[0], 2, 4);
    const QStringList who{QStringLiteral("售前"), QStringLiteral("售后")};
    for (int i = 0; i < 2; ++i) {
        text(p, part(people[i], 0, 0, 0.45, 1), who[i], kInk, Qt::AlignLeft | Qt::AlignVCenter, true, 11);
        chat(p, part(people[i], 0.45, 0.15, 0.55, 0.7), accent);
    }
    // Just the two middle rows get a dashed line above them; the first holds the messenger entries
    // and the last the favourite button.
    for (int i = 1; i < 3; ++i) {
        p.save();
        p.setPen(QPen(QColor(0xD4, 0xD4, 0xD4), 1, Qt::DashLine));
        p.drawLine(rows[i].topLeft(), rows[i].topRight());
        p.restore();
        lines(p, part(rows[i], 0, 0.2, 1, 0.6), 1);
    }
    const QRectF favourite = part(rows[3], 0.45, 0.1, 0.55, 0.8);
    fill(p, favourite, kPrice);
    text(p, favourite, QStringLiteral("收藏本店"), Qt::white, Qt::AlignCenter, true, 13);
    lines(p, part(rows[3], 0, 0.3, 0.4, 0.4), 1);
}

void drawContactUs(QPainter& p, const QRectF& r, const QColor& accent) {
    fill(p, r, QColor(0xF6, 0xFA, 0xFE));
    outline(p, r, QColor(0xD8, 0xE4, 0xF0));
    const QRectF side = part(r, 0, 0, 0.28, 1);
    fill(p, side, QColor(0x30, 0xE0, 0x1E));
    text(p, part(side, 0, 0.4, 1, 0.2), QStringLiteral("联系我们"), Qt::white, Qt::AlignCenter, true, 15);
    const QList<QRectF> halves = column(part(r, 0.31, 0.04, 0.67, 0.92), 2, 4);
    const QStringList groups{QStringLiteral("售前客服"), QStringLiteral("售后客服"),
                             QStringLiteral("查件客服"), QStringLiteral("投诉建议")};
    for (int g = 0; g < 4; ++g) {
        // Groups fill the grid row by row: g / 2 picks the half and g % 2 the side, so group 2
        // goes to the lower left.
        const QRectF half = halves[g / 2];
        const QRectF cell = part(half, g % 2 ? 0.52 : 0, 0, 0.48, 1);
        text(p, part(cell, 0, 0, 1, 0.25), groups[g], kInk, Qt::AlignLeft | Qt::AlignVCenter, true, 11);
        // Four entries in the first two groups, one in the others.
        const QList<QRectF> bands = column(part(cell, 0, 0.3, 1, 0.7), 2, 1);
        // Serves as the number of bands and as the entries per band, giving 2 x 2 or 1 x 1. The
        // space is split into two bands either way, so entries are equally high in all groups.
        const int rows = g < 2 ? 2 : 1;
        for (int k = 0; k < rows; ++k)
            for (const QRectF& c : row(bands[k], rows, 3)) chat(p, part(c, 0, 0.1, 1, 0.8), accent);
    }
}

// Uses fixed colours and leaves the accent unnamed; the parameter stays because the function has
// to match the Painter type.
void drawFooterLinkBar(QPainter& p, const QRectF& r, const QColor&) {
    const QRectF bar = part(r, 0, 0, 1, 0.22);
    fill(p, bar, QColor(0x00, 0xC0, 0xF8));
    menu(p, part(bar, 0.15, 0.1, 0.7, 0.8),
         {QStringLiteral("返回首页"), QStringLiteral("收藏本店"), QStringLiteral("新品发布"),
          QStringLiteral("热销爆款"), QStringLiteral("活动专区"), QStringLiteral("返回顶部")},
         Qt::white, 12);
    // Begins exactly where the bar ends, so bar and box form one block.
    const QRectF box = part(r, 0, 0.22, 1, 0.78);
    outline(p, box, QColor(0xDF, 0xDF, 0xDF));
    columns(p, part(box, 0.02, 0.12, 0.96, 0.78),
            {QStringLiteral("温馨提示"), QStringLiteral("关于快递"), QStringLiteral("关于色差"),
             QStringLiteral("关于退换货")},
            kInk);
}

void drawFooterServiceCentre(QPainter& p, const QRectF& r, const QColor& accent) {
    const QColor purple(0x82, 0x64, 0xC8);
    outline(p, r, QColor(0xE8, 0xE8, 0xE8));
    const QRectF bar = part(r, 0, 0, 1, 0.3);
    fill(p, bar, purple);
    // Seven words share 80 percent of the bar, so each gets about 11 percent of its width; longer
    // words are elided.
    menu(p, part(bar, 0.1, 0.15, 0.8, 0.7),
         {QStringLiteral("返回首页"), QStringLiteral("所有宝贝"), QStringLiteral("按销量"),
          QStringLiteral("按人气"), QStringLiteral("按价格"), QStringLiteral("按新品"),
          QStringLiteral("返回顶部")},
         Qt::white, 12, QStringLiteral("|"));
    // Below the bar the body splits into service at 0 to 0.25, three text columns at 0.28 to 0.82
    // and the bookmark words from 0.85 on.
    const QRectF body = part(r, 0.01, 0.36, 0.98, 0.6);
    const QRectF service = part(body, 0, 0, 0.25, 1);
    text(p, part(service, 0, 0, 1, 0.3), QStringLiteral("客服中心"), kInk, Qt::AlignLeft | Qt::AlignVCenter,
         true, 12);
    // The accent colours just these two chat entries; the rest of the footer keeps its own purple,
    // grey and ink.
    for (const QRectF& c : row(part(service, 0, 0.34, 0.9, 0.3), 2, 6)) chat(p, c, accent);
    lines(p, part(service, 0, 0.7, 0.8, 0.3), 2);
    columns(p, part(body, 0.28, 0, 0.54, 1),
            {QStringLiteral("关于快递"), QStringLiteral("关于我们"), QStringLiteral("关于退货")}, kInk);
    const QRectF mark = part(body, 0.85, 0, 0.15, 1);
    text(p, part(mark, 0, 0, 1, 0.35), QStringLiteral("BOOK"), purple, Qt::AlignLeft | Qt::AlignVCenter, true,
         16);
    text(p, part(mark, 0, 0.33, 1, 0.35), QStringLiteral("MARK"), purple.lighter(130),
         Qt::AlignLeft | Qt::AlignVCenter, false, 16);
    text(p, part(mark, 0, 0.68, 1, 0.32), QStringLiteral("收藏本店"), kInk, Qt::AlignLeft | Qt::AlignVCenter,
         true, 13);
}

void drawFooterIconRow(QPainter& p, const QRectF& r, const QColor& accent) {
    const QColor orange(0xE8, 0x6A, 0x1C);
    const QRectF bar = part(r, 0, 0, 1, 0.22);
    fill(p, bar, orange);
    menu(p, part(bar, 0.04, 0.1, 0.92, 0.8),
         {QStringLiteral("全部宝贝"), QStringLiteral("热卖宝贝"), QStringLiteral("新品上架"),
          QStringLiteral("信用评价"), QStringLiteral("掌柜说"), QStringLiteral("查订单"),
          QStringLiteral("购物车")},
         Qt::white, 12, QStringLiteral("|"));
    // Follows the bar directly and ends at 0.78, leaving a thin gap before the last row at 0.8.
    const QRectF body = part(r, 0, 0.22, 1, 0.56);
    fill(p, body, QColor(0xFF, 0xF8, 0xF0));
    iconTitles(p, body.adjusted(4, 4, -4, -4),
               {QStringLiteral("关于发货"), QStringLiteral("关于色差"), QStringLiteral("购物保障"),
                QStringLiteral("售后服务")},
               orange);
    const QRectF last = part(r, 0, 0.8, 1, 0.2);
    // The last row holds four chat entries up to 0.61, then the two buttons side by side at 0.64
    // to 0.82 and 0.82 to 1.
    for (const QRectF& c : row(part(last, 0.01, 0.1, 0.6, 0.8), 4, 6)) chat(p, c, accent);
    const QRectF keep = part(last, 0.64, 0, 0.18, 1);
    fill(p, keep, QColor(0xFF, 0xF2, 0xE2));
    text(p, keep, QStringLiteral("收藏店铺"), QColor(0x8B, 0x4A, 0x1C), Qt::AlignCenter, false, 12);
    const QRectF top = part(last, 0.82, 0, 0.18, 1);
    fill(p, top, orange.darker(115));
    text(p, top, QStringLiteral("回到顶部"), Qt::white, Qt::AlignCenter, false, 12);
}

void drawFooterStarBar(QPainter& p, const QRectF& r, const QColor& accent) {
    const QColor red(0xC8, 0x1E, 0x3C);
    const QRectF top = part(r, 0, 0, 1, 0.2);
    // The three fills cover the bar without a gap, as 0.284 + 0.432 + 0.284 is 1. The menu runs
    // from 0.29 to 0.71 and so stays on the darker middle.
    fill(p, part(top, 0, 0, 0.284, 1), red.lighter(140));
    fill(p, part(top, 0.284, 0, 0.432, 1), red);
    fill(p, part(top, 0.716, 0, 0.284, 1), red.lighter(140));
    menu(p, part(top, 0.29, 0.1, 0.42, 0.8),
         {QStringLiteral("★返回首页★"), QStringLiteral("★收藏本店★"), QStringLiteral("★返回顶部★")},
         Qt::white, 11, QStringLiteral("丨"));
    const QRectF service = part(r, 0, 0.22, 1, 0.3);
    fill(p, service, QColor(0xFB, 0xF1, 0xF3));
    text(p, part(service, 0.01, 0, 0.12, 1), QStringLiteral("咨询客服"), red,
         Qt::AlignLeft | Qt::AlignVCenter, true, 12);
    const QList<QRectF> chats = row(part(service, 0.14, 0.15, 0.58, 0.7), 4, 6);
    // Numbering starts at 1, so the entries read 客服01 to 客服04. The zero is part of the text, which
    // suits single digits.
    for (int i = 0; i < 4; ++i) chat(p, chats[i], accent, QStringLiteral("客服0%1").arg(i + 1));
    lines(p, part(service, 0.76, 0.3, 0.22, 0.4), 1);
    const QRectF notes = part(r, 0, 0.56, 1, 0.44);
    // A thick line above and a thin one below; the insets of 5 and 3 pixels in the iconTitles()
    // call keep the icons off both.
    fill(p, QRectF(notes.left(), notes.top(), notes.width(), 2.5), red);
    fill(p, QRectF(notes.left(), notes.bottom() - 1, notes.width(), 1), red);
    iconTitles(p, notes.adjusted(4, 5, -4, -3),
               {QStringLiteral("包邮说明"), QStringLiteral("关于色差"), QStringLiteral("关于发货"),
                QStringLiteral("退换须知")},
               red);
}

void drawLeftRightCarousel(QPainter& p, const QRectF& r, const QColor& accent) {
    const QColor red(0xF3, 0x33, 0x3B);
    // Both halves get the same drawing: a slide on the left and a column of four thumbnails on the
    // right.
    for (const QRectF& half : row(r, 2, std::max<qreal>(8, r.width() * 0.02))) {
        fill(p, half, red);
        const QRectF in = half.adjusted(3, 3, -3, -3);
        const QRectF slide = part(in, 0, 0, 0.76, 1);
        scene(p, part(slide, 0, 0, 1, 0.74), accent);
        // Picture, title bar and price strip take 0.74, 0.13 and 0.13 of the slide, which fills it
        // completely.
        const QRectF titleBar = part(slide, 0, 0.74, 1, 0.13);
        fill(p, titleBar, red.darker(130));
        lines(p, titleBar.adjusted(6, 0, -titleBar.width() * 0.3, 0), 1, QColor(255, 255, 255, 220));
        const QRectF price = part(slide, 0, 0.87, 1, 0.13);
        fill(p, price, Qt::white);
        text(p, price.adjusted(6, 0, 0, 0), QStringLiteral("RMB 99.00"), red,
             Qt::AlignLeft | Qt::AlignVCenter, true, 13);
        const QList<QRectF> cells = column(part(in, 0.78, 0, 0.22, 1), 4, 3);
        for (int i = 0; i < 4; ++i) {
            scene(p, cells[i], i == 0 ? accent.darker(120) : accent);
            // The first thumbnail is darker and has a thicker white frame, marking it as the one
            // on show.
            outline(p, cells[i], i == 0 ? QColor(Qt::white) : red.lighter(130), i == 0 ? 2 : 1);
        }
    }
}

using Painter = void (*)(QPainter&, const QRectF&, const QColor&);

// Each preview's colour family (the hub motif it belongs with) and its drawing.
struct Look {
    // Used just to look up the accent colour, so it has no influence on the shapes.
    Motif family;
    // May be null, in which case drawPreview() leaves the card empty.
    Painter draw;
};

// Without a default label, compilers that warn about unhandled enum values will point here when a
// preview is added. A value that matches no case gets the plain colour and no drawing.
Look lookOf(Preview preview) {
    switch (preview) {
        case Preview::FlipRowPlain:
            return {Motif::Flip, drawFlipRowPlain};
        case Preview::FlipRow:
            return {Motif::Flip, drawFlipRow};
        case Preview::HoverEnlarge:
            return {Motif::Enlarge, drawHoverEnlarge};
        case Preview::SixPictureFlip:
            return {Motif::Flip, drawSixPictureFlip};
        case Preview::EightPictureStage:
            return {Motif::Enlarge, drawEightPictureStage};
        case Preview::Blinds:
            return {Motif::Blinds, drawBlinds};
        case Preview::FiveGroupCompare:
            return {Motif::Compare, drawFiveGroupCompare};
        case Preview::FivePictureMask:
            return {Motif::Blinds, drawFivePictureMask};
        case Preview::PictureFlip950:
            return {Motif::Flip, drawPictureFlip950};
        case Preview::HoverBorder:
            return {Motif::Enlarge, drawHoverBorder};
        case Preview::PromoReasons:
            return {Motif::Reasons, drawPromoReasons};
        case Preview::ScrollingMarquee:
            return {Motif::Compare, drawScrollingMarquee};
        case Preview::ServiceBar:
            return {Motif::ServiceBar, drawServiceBar};
        case Preview::ServiceCentre:
            return {Motif::ServiceBar, drawServiceCentre};
        case Preview::ContactUs:
            return {Motif::ServiceBar, drawContactUs};
        case Preview::FooterLinkBar:
            return {Motif::Footer, drawFooterLinkBar};
        case Preview::FooterServiceCentre:
            return {Motif::Footer, drawFooterServiceCentre};
        case Preview::FooterIconRow:
            return {Motif::Footer, drawFooterIconRow};
        case Preview::FooterStarBar:
            return {Motif::Footer, drawFooterStarBar};
        case Preview::LeftRightCarousel:
            return {Motif::Carousel, drawLeftRightCarousel};
    }
    return {Motif::Plain, nullptr};
}

QImage blank(const QSize& size) {
    // QPainter can't paint on a null image, so an empty size is raised to 1 x 1. The alpha channel
    // lets whatever is behind show through outside the card's rounded corners.
    QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

}  // namespace

QImage drawPreview(const QSize& size, Preview preview) {
    QImage image = blank(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The family has to be known first, as the accent tints both the frame and the drawing.
    const Look look = lookOf(preview);
    const QColor accent = accentOf(look.family);
    const QRectF frame = frameRect(size);
    paintFrame(p, frame, accent);
    const qreal pad = paddingOf(size);
    // A 400 x 300 box has a frame of 399 x 299 and a padding of 10, which leaves 379 x 279 for the
    // drawing.
    const QRectF area = frame.adjusted(pad, pad, -pad, -pad);
    // An area of 8 pixels or less either way gets just the frame; this spares the drawing
    // functions rectangles of zero or negative size.
    if (look.draw && area.width() > 8 && area.height() > 8) look.draw(p, area, accent);
    return image;
}

void showPreview(QLabel* box, Preview preview) {
    // The picture brings its own frame.
    box->setFrameShape(QFrame::NoFrame);
    // The size is read after the label's frame is gone, since a frame would make the contents
    // rectangle smaller. It is read once, so a label resized later needs another call.
    box->setPixmap(QPixmap::fromImage(drawPreview(box->contentsRect().size(), preview)));
    box->setCursor(Qt::ArrowCursor);
}

// The result depends on nothing but the arguments, so a number gives the same picture each time.
// Numbers should not be negative, as the remainders that choose hue and pattern would be too.
QImage drawBackground(const QSize& size, int number, bool choosable) {
    QImage image = blank(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(image.rect());
    const qreal w = r.width(), h = r.height();
    // A hue per number, spread so that neighbours differ, and one of four kinds of picture.
    const QColor base = QColor::fromHsv((number * 47) % 360, 150, 225);
    // The hue moves 47 degrees per number and wraps at 360: 1 gives 47, 2 gives 94 and 8 gives 16.
    // The gradient runs from a lighter to a darker shade of it, corner to corner.
    QLinearGradient sky(r.topLeft(), r.bottomRight());
    sky.setColorAt(0, base.lighter(130));
    sky.setColorAt(1, base.darker(125));
    p.setPen(Qt::NoPen);
    p.setBrush(sky);
    p.drawRect(r);
    switch (number % 4) {
        case 0:  // hills
            // The scene brings its own sky, which covers the gradient.
            scene(p, r, base.darker(135));
            break;
        case 1:  // soft spots of light
            for (int i = 0; i < 7; ++i) {
                // Spots lie 0.15 of the width apart and the number shifts them all; fmod wraps
                // those past the right edge. For number 5 the first is at 0.35 and the sixth, at
                // 1.10, returns to 0.10.
                const qreal x = std::fmod(i * 0.15 + number * 0.07, 1.0);
                // Remainders vary the radius between 0.18 and 0.42 of the height without random
                // numbers.
                const qreal rad = h * (0.18 + ((i * 7 + number) % 5) * 0.06);
                p.setBrush(QColor(255, 255, 255, 40 + (i * 23) % 60));
                p.drawEllipse(QPointF(r.left() + w * x, r.top() + h * (0.25 + (i % 3) * 0.25)), rad, rad);
            }
            break;
        case 2:  // waves
            for (int k = 0; k < 3; ++k) {
                QPainterPath wave;
                // Base lines lie at 0.45, 0.63 and 0.81 of the height, and each wave is filled
                // down to the bottom edge. The lower part is therefore covered up to three times
                // and grows brighter.
                const qreal y0 = r.top() + h * (0.45 + k * 0.18);
                wave.moveTo(r.left(), y0);
                // Nine points zigzag along the base line: odd ones rise by 8 percent of the
                // height, even ones drop by as much.
                for (int x = 1; x <= 8; ++x) wave.lineTo(r.left() + w * x / 8, y0 + (x % 2 ? -h : h) * 0.08);
                wave.lineTo(r.right(), r.bottom());
                wave.lineTo(r.left(), r.bottom());
                wave.closeSubpath();
                p.setBrush(QColor(255, 255, 255, 45 + k * 25));
                p.drawPath(wave);
            }
            break;
        default:  // diagonal bands
            p.setBrush(QColor(255, 255, 255, 50));
            // Bands are one eighth of the width and start every two eighths, so gaps equal bands.
            // Their tops lean two eighths to the right, which is why the loop starts at -2: that
            // band covers the upper left corner.
            for (int i = -2; i < 8; i += 2)
                p.drawPolygon(QPolygonF{QPointF(r.left() + w * i / 8, r.bottom()),
                                        QPointF(r.left() + w * (i + 1) / 8, r.bottom()),
                                        QPointF(r.left() + w * (i + 3) / 8, r.top()),
                                        QPointF(r.left() + w * (i + 2) / 8, r.top())});
            break;
    }
    p.setPen(QPen(QColor(0, 0, 0, 70), 1));
    p.setBrush(Qt::NoBrush);
    // The half-pixel inset keeps the one-pixel border sharp and within the image.
    p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
    if (!choosable) {
        // The veil goes on last, so it pales the pattern and the border alike and marks the
        // picture as one that can't be chosen.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 140));
        p.drawRect(r);
    }
    return image;
}

// The flag sets both the veil and the cursor, so the two always agree. Like showPreview(), it
// draws for the box's present size and has to be called again after a resize.
void showBackground(PictureBox* box, int number, bool choosable) {
    box->setPixmap(QPixmap::fromImage(drawBackground(box->contentsRect().size(), number, choosable)));
    box->setCursor(choosable ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

}  // namespace HubArt
