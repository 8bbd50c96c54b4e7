/*
 * Draws the larger module previews and the numbered sample backgrounds. A preview is data:
 * functions build a tree of Piece values, looks() keeps the trees in one table with a colour
 * family for each, and paint() walks a tree from the root, turning every box into pixels relative
 * to its parent. A piece may split its box into cells; its parts are then painted once per cell
 * and choose their cells by a bit mask. Trees hold neither sizes nor resolved accent colours, so
 * one tree serves any size. drawPreview() and drawBackground() return images at the given pixel
 * ratio, and the show functions measure the control and set them.
 */
#include "shell/hubs/PreviewArt.h"

#include <QLabel>
#include <QPainterPath>
#include <QPixmap>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/controls/PictureBox.h"
#include "shell/hubs/HubArt.h"
#include "shell/hubs/HubArtShapes.h"

namespace HubArt {
namespace {

using namespace Shapes;

// Each preview is a description: pieces in boxes, with their colours and captions, drawn by
// paint() below. A piece's box is a part of its parent's box, so a description is laid out
// once for its module and fits any size of picture.

const QColor kInk(0x2B, 0x2F, 0x36);
const QColor kGrey(0x9A, 0xA3, 0xAF);
const QColor kPrice(0xE5, 0x39, 0x35);
const Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;

// A colour: a fixed one, or the accent of the preview's family made lighter or darker.
class Tone {
public:
    Tone() = default;
    Tone(const QColor& fixed) : m_fixed(fixed) {}
    Tone(Qt::GlobalColor fixed) : m_fixed(fixed) {}
    // Returns a changed copy, so the shared kAccent can be used as a starting point everywhere. A
    // second call replaces the factor and does not multiply it: lighter(120).lighter(150) is the
    // same as lighter(150).
    Tone lighter(int factor) const {
        Tone t = *this;
        t.m_lighter = factor;
        return t;
    }
    Tone darker(int factor) const {
        Tone t = *this;
        t.m_darker = factor;
        return t;
    }
    // Resolves the tone once the accent is known, first lighter, then darker. Factors of 100 are
    // skipped, so an unchanged colour comes through exactly.
    QColor on(const QColor& accent) const {
        QColor c = m_fixed.value_or(accent);
        if (m_lighter != 100) c = c.lighter(m_lighter);
        if (m_darker != 100) c = c.darker(m_darker);
        return c;
    }

private:
    // Empty means that the accent passed to on() is used.
    std::optional<QColor> m_fixed;
    int m_lighter = 100;
    int m_darker = 100;
};

const Tone kAccent;

// A part of the parent's box in fractions of its size, then moved by whole pixels as
// QRectF::adjusted moves a rectangle, so margins and marks keep their size at any scale.
// A square one is as wide as it is high; one with an aspect keeps that width to height,
// as large as fits and centred.
struct Place {
    qreal x = 0, y = 0, w = 1, h = 1;
    // These move the four edges and are not margins: a positive right or bottom makes the box
    // larger. Equal left and right values shift the box without changing its width.
    qreal left = 0, top = 0, right = 0, bottom = 0;
    bool square = false;
    qreal aspect = 0;

    // The order matters: fractions first, then pixel offsets, then the square or the aspect, which
    // see the adjusted box. A square keeps its left edge. An aspect keeps the centre: with 2.76 a
    // box of 300 by 100 is too wide and becomes 276 by 100, starting 12 further right, while 200
    // by 100 is too high and becomes 200 by about 72.5.
    QRectF in(const QRectF& r) const {
        QRectF box = QRectF(r.left() + x * r.width(), r.top() + y * r.height(), w * r.width(), h * r.height())
                         .adjusted(left, top, right, bottom);
        if (square) box.setWidth(box.height());
        if (aspect > 0 && box.height() > 0) {
            const QPointF centre = box.center();
            if (box.width() / box.height() > aspect)
                box.setWidth(box.height() * aspect);
            else
                box.setHeight(box.width() / aspect);
            // Setting a width or height moves just the right or bottom edge, so the box has to be
            // brought back to its old centre.
            box.moveCenter(centre);
        }
        return box;
    }
};

// The right and bottom offsets are negative so that all edges move inwards: inset(3) turns 100 by
// 40 into 94 by 34.
Place inset(qreal d) { return {.left = d, .top = d, .right = -d, .bottom = -d}; }

// A mark of a fixed size (a pointer, an arrow) whose box starts at a point of its parent.
Place mark(qreal x, qreal y, qreal left, qreal top, qreal width, qreal height) {
    return {.x = x,
            .y = y,
            .w = 0,
            .h = 0,
            .left = left,
            .top = top,
            .right = left + width,
            .bottom = top + height};
}

// A part given in the units of a module's own size (a 950 × 470 stage, say).
Place units(qreal x, qreal y, qreal w, qreal h, const QSizeF& whole) {
    return {.x = x / whole.width(), .y = y / whole.height(), .w = w / whole.width(), .h = h / whole.height()};
}

// Cells side by side or one under the other. The gap between them is the larger of gapPx and
// gapShare of the length; weights give the cells' lengths in proportion (none: equal).
struct Split {
    // With None the parts share the whole box and keep the cell number of the split around them.
    // The descriptions fill this struct by position, as in {Split::Row, 4, 3}, so the order of the
    // fields must stay.
    enum Axis { None, Row, Column } axis = None;
    int count = 0;
    qreal gapPx = 0;
    qreal gapShare = 0;
    // When weights are given, their number decides how many cells there are and count is not
    // looked at.
    QList<qreal> weights{};
};

// Which cells of the enclosing split a piece is drawn in, one bit per cell.
using Cells = quint32;
// Bit 0 stands for the first cell, so kEven selects cells 0, 2, 4 and so on, and kAfterFirst is
// used for separators that must not stand before the first cell.
constexpr Cells kAll = ~0u;
constexpr Cells kEven = 0x55555555u;
constexpr Cells kOdd = 0xAAAAAAAAu;
constexpr Cells kAfterFirst = ~1u;
// The cell must be from 0 to 31, since shifting a 32-bit value by more, or by a negative number,
// is undefined. paint() checks this before calling, and flipRow() avoids the call for -1.
constexpr Cells only(int cell) { return 1u << cell; }
constexpr Cells except(int cell) { return ~only(cell); }

enum class Shape {
    Group,  // only its parts
    Clip,   // its parts, cut to its box
    Fill,
    Rounded,      // a filled box with rounded corners
    Outline,      // pen: the line's width
    Line,         // from the box's top left to its bottom right
    Dashes,       // the same, dashed
    Scene,        // a picture placeholder
    BackSide,     // a picture turned to its back
    Pointer,      // tip at the box's top left, as high as the box
    ArrowLeft,    // tip at the middle of the box's left edge
    ArrowRight,   // tip at the middle of the box's right edge
    Text,         // words: one for every cell, or one per cell
    Lines,        // count: how many text bars
    Dots,         // count: the slide dots at the foot of the box
    Chat,         // a messenger entry; words: its name, none for a text bar
    IconTitle,    // a round icon, a title and text bars after it
    TitledLines,  // a title over text bars
};

// One node of a description. The piece draws its own shape first and then its parts on top in list
// order, so backgrounds come first. Designated initialisers must name the fields in the order
// declared here, so moving a field breaks the descriptions.
struct Piece {
    Shape shape = Shape::Group;
    Place at{};
    Tone tone{};
    QStringList words{};
    bool bold = false;
    qreal maxPx = 14;  // the largest pixel size of its text
    Qt::Alignment align = Qt::AlignCenter;
    qreal pen = 1;
    int count = 1;
    // Counts the cells of the split around this piece, not of its own split. Outside any split the
    // mask has no effect.
    Cells cells = kAll;
    // Divides this piece's box among its parts; the piece's own shape still fills the undivided
    // box.
    Split split{};
    std::vector<Piece> parts{};
};

// ---- Drawing ----

void fill(QPainter& p, const QRectF& r, const QColor& color) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawRect(r);
    p.restore();
}

// The pen is centred on the edge, so half of its width falls outside r. A caller that needs the
// line inside must shrink the box by half the width first.
void outline(QPainter& p, const QRectF& r, const QColor& color, qreal width) {
    p.save();
    p.setPen(QPen(color, width));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
    p.restore();
}

// Returns the cells in order, with gaps between them but none at the ends; a count of 0 gives an
// empty list. With a length of 300, three equal cells, 4 pixels and a share of 0.02, the gap is
// max(4, 6) = 6, each cell is (300 - 12) / 3 = 96 long, and they start at 0, 102 and 204.
QList<QRectF> cellsOf(const QRectF& r, const Split& split) {
    const bool across = split.axis == Split::Row;
    const qreal length = across ? r.width() : r.height();
    const qreal gap = std::max(split.gapPx, split.gapShare * length);
    const int n = split.weights.isEmpty() ? split.count : int(split.weights.size());
    const qreal room = length - gap * (n - 1);
    qreal total = 0;
    for (qreal w : split.weights) total += w;
    QList<QRectF> cells;
    qreal before = 0;
    for (int i = 0; i < n; ++i) {
        qreal at, l;
        if (split.weights.isEmpty()) {
            l = room / n;
            at = i * (l + gap);
        } else {
            // Weights divide the room left by the gaps. For 220, 220, 500 on a length of 200 with
            // gaps of 3, the room is 194: the cells are about 45.4, 45.4 and 103.2 long and start
            // at 0, 48.4 and 96.8, so the last ends at 200.
            l = room * split.weights[i] / total;
            at = room * before / total + i * gap;
            before += split.weights[i];
        }
        cells << (across ? QRectF(r.left() + at, r.top(), l, r.height())
                         : QRectF(r.left(), r.top() + at, r.width(), l));
    }
    return cells;
}

// A messenger entry: a chat bubble and the service name (or a text bar) after it.
void chat(QPainter& p, const QRectF& r, const QColor& accent, const QString& name) {
    const qreal rad = std::min(r.height() * 0.42, r.width() * 0.2);
    bubble(p, QPointF(r.left() + rad * 1.1, r.center().y()), rad, accent);
    const QRectF after(r.left() + rad * 2.5, r.top(), r.width() - rad * 2.5, r.height());
    if (name.isEmpty())
        lines(p, after.adjusted(0, r.height() * 0.2, 0, -r.height() * 0.2), 1, accent.darker(130));
    else
        text(p, after, name, kInk, kLeft, false, 11);
}

// A round icon with a mark in it, then a bold title over two text bars.
void iconTitle(QPainter& p, const QRectF& r, const QColor& color, const QString& title) {
    const qreal rad = std::min(r.height() * 0.38, r.width() * 0.13);
    const QPointF c(r.left() + rad + 2, r.center().y());
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawEllipse(c, rad, rad);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(c.x() - rad * 0.45, c.y() - rad * 0.12, rad * 0.9, rad * 0.24));
    p.drawRect(QRectF(c.x() - rad * 0.12, c.y() - rad * 0.45, rad * 0.24, rad * 0.9));
    p.restore();
    const QRectF words = r.adjusted(rad * 2 + 8, 0, 0, 0);
    // The title takes the band from 2% to 44% of the height and the bars take the lower half, so
    // the two cannot touch.
    text(p, Place{.y = 0.02, .h = 0.42}.in(words), title, kInk, kLeft, true, 12);
    lines(p, Place{.y = 0.5, .h = 0.5}.in(words), 2);
}

// A column title over three text bars.
void titledLines(QPainter& p, const QRectF& r, const QColor& color, const QString& title) {
    const qreal th = std::min(r.height() * 0.3, 16.0);
    text(p, QRectF(r.left(), r.top(), r.width(), th), title, color, kLeft, true, 12);
    lines(p, QRectF(r.left(), r.top() + th + 2, r.width(), r.height() - th - 2), 3);
}

// cell: the piece's cell in the nearest enclosing split; -1 outside any split.
void paint(QPainter& p, const Piece& piece, const QRectF& parent, const QColor& accent, int cell) {
    // Cell -1 passes without a test, so the mask counts only inside a split. Cells from 32 on have
    // no bit and are skipped before the shift is done.
    if (cell >= 0 && (cell >= 32 || !(piece.cells & only(cell)))) return;
    const QRectF r = piece.at.in(parent);
    const QColor color = piece.tone.on(accent);
    // A single word is repeated in every cell; a longer list gives one word per cell. value()
    // returns an empty string for an index outside the list, -1 included, so a Chat piece without
    // words ends up with a text bar.
    const QString words = piece.words.size() == 1 ? piece.words[0] : piece.words.value(cell);
    switch (piece.shape) {
        case Shape::Group:
        case Shape::Clip:
            break;
        case Shape::Fill:
            fill(p, r, color);
            break;
        case Shape::Rounded:
            p.save();
            p.setPen(Qt::NoPen);
            p.setBrush(color);
            p.drawRoundedRect(r, 3, 3);
            p.restore();
            break;
        case Shape::Outline:
            outline(p, r, color, piece.pen);
            break;
        case Shape::Line:
        case Shape::Dashes:
            p.save();
            p.setPen(QPen(color, piece.pen, piece.shape == Shape::Dashes ? Qt::DashLine : Qt::SolidLine));
            p.drawLine(r.topLeft(), r.bottomRight());
            p.restore();
            break;
        case Shape::Scene:
            scene(p, r, color);
            break;
        case Shape::BackSide:
            backSide(p, r, color);
            break;
        case Shape::Pointer:
            pointer(p, r.topLeft(), r.height());
            break;
        case Shape::ArrowLeft:
            // The arrow's size is half of the box's height, so a mark 18 high gives an arrow of
            // size 9.
            arrow(p, QPointF(r.left(), r.center().y()), r.height() / 2, true, color);
            break;
        case Shape::ArrowRight:
            arrow(p, QPointF(r.right(), r.center().y()), r.height() / 2, false, color);
            break;
        case Shape::Text:
            text(p, r, words, color, int(piece.align), piece.bold, piece.maxPx);
            break;
        case Shape::Lines:
            lines(p, r, piece.count, color);
            break;
        case Shape::Dots:
            dots(p, r, piece.count);
            break;
        case Shape::Chat:
            chat(p, r, color, words);
            break;
        case Shape::IconTitle:
            iconTitle(p, r, color, words);
            break;
        case Shape::TitledLines:
            titledLines(p, r, color, words);
            break;
    }
    // Leaving here also skips the save below, so save and restore stay paired for a Clip without
    // parts.
    if (piece.parts.empty()) return;
    if (piece.shape == Shape::Clip) {
        p.save();
        // The clip is narrowed, not replaced, so nested clips keep to the outer one.
        p.setClipRect(r, Qt::IntersectClip);
    }
    if (piece.split.axis == Split::None) {
        // The cell number is handed on, so a mask deep inside plain groups still refers to the
        // nearest split. flipRow() relies on this to pick the turned picture.
        for (const Piece& part : piece.parts) paint(p, part, r, accent, cell);
    } else {
        // A split starts its own numbering from 0. One cell is finished with all its parts before
        // the next begins, so what reaches beyond its cell can be covered by a later cell.
        const QList<QRectF> cells = cellsOf(r, piece.split);
        for (int i = 0; i < cells.size(); ++i)
            for (const Piece& part : piece.parts) paint(p, part, cells[i], accent, i);
    }
    if (piece.shape == Shape::Clip) p.restore();
}

// ---- The descriptions ----

Piece text(const Place& at, const QString& words, const Tone& tone, qreal maxPx, bool bold = false,
           Qt::Alignment align = Qt::AlignCenter) {
    return {.shape = Shape::Text,
            .at = at,
            .tone = tone,
            .words = {words},
            .bold = bold,
            .maxPx = maxPx,
            .align = align};
}

Piece lines(const Place& at, int count = 1, const Tone& tone = kGrey) {
    return {.shape = Shape::Lines, .at = at, .tone = tone, .count = count};
}

// Scenes in a split, every second one darker.
std::vector<Piece> alternating(int darker, const Place& at = {}) {
    return {{.shape = Shape::Scene, .at = at, .cells = kEven},
            {.shape = Shape::Scene, .at = at, .tone = kAccent.darker(darker), .cells = kOdd}};
}

// A row of pictures, one of which (turned; -1: none) shows its back under the pointer, each
// with a price and a title under it where priced.
Piece flipRow(const Place& at, int count, int turned, bool priced) {
    // Without a turned picture the mask is 0: the back and the pointer are then drawn in no cell,
    // and its inverse selects all cells for the normal scene.
    const Cells back = turned < 0 ? 0 : only(turned);
    Piece row{.at = at, .split = {Split::Row, count, 4, 0.02}};
    if (priced)
        row.parts.push_back({.at = {.y = 0.78, .h = 0.22},
                             .parts = {{.shape = Shape::Fill, .tone = QColor(0xF4, 0xF5, 0xF7)},
                                       {.shape = Shape::Fill,
                                        .at = {.y = 0.3, .w = 0.3, .h = 0.4, .left = 3, .right = 3},
                                        .tone = kPrice},
                                       lines({.x = 0.45, .w = 0.5})}});
    // Added after the strip so that the pointer, which hangs 22 pixels down from the picture's
    // centre, lies over it in low previews. With prices the picture takes the upper 78% less 2
    // pixels.
    row.parts.push_back(
        {.at = priced ? Place{.h = 0.78, .bottom = -2} : Place{},
         .parts = {{.shape = Shape::Scene, .cells = ~back},
                   {.shape = Shape::BackSide, .cells = back},
                   {.shape = Shape::Pointer, .at = mark(0.5, 0.5, 0, 0, 0, 22), .cells = back}}});
    return row;
}

// A bar of words spread evenly, with a separator between them where one is given.
Piece menu(const Place& at, const QStringList& words, qreal maxPx, const QString& separator) {
    Piece bar{.at = at, .split = {Split::Row, int(words.size())}};
    bar.parts.push_back({.shape = Shape::Text,
                         .at = {.left = 4, .right = -4},
                         .tone = Qt::white,
                         .words = words,
                         .maxPx = maxPx});
    if (!separator.isEmpty())
        bar.parts.push_back({.shape = Shape::Text,
                             .at = {.w = 0, .left = -4, .right = 4},
                             .tone = Qt::white,
                             .words = {separator},
                             .maxPx = maxPx,
                             .cells = kAfterFirst});
    return bar;
}

// The footers share one layout: a coloured menu bar across the top, the blocks under it.
struct Footer {
    std::optional<QColor> border{};
    QColor bar{};
    qreal barHeight = 0.2;
    Place menu{};  // in the bar
    QStringList words{};
    QString separator{};  // between the words; empty: none
    qreal wordPx = 12;
    // Their boxes are fractions of the whole footer, not of the room under the bar, so a block
    // meant to stand below it must start at barHeight or lower.
    std::vector<Piece> blocks{};
};

// The blocks are added after the bar and are drawn over it where they overlap, which
// footerStarBar() uses for the ends of its bar.
Piece footer(const Footer& f) {
    Piece whole;
    if (f.border) whole.parts.push_back({.shape = Shape::Outline, .tone = *f.border});
    whole.parts.push_back({.shape = Shape::Fill,
                           .at = {.h = f.barHeight},
                           .tone = f.bar,
                           .parts = {menu(f.menu, f.words, f.wordPx, f.separator)}});
    whole.parts.insert(whole.parts.end(), f.blocks.begin(), f.blocks.end());
    return whole;
}

// The middle one of three pictures is turned. The row takes 64% of the height with 18% free above
// and below.
Piece flipRowPlain() { return flipRow({.y = 0.18, .h = 0.64}, 3, 1, false); }

Piece flipRowPriced() { return flipRow({.y = 0.08, .h = 0.84}, 3, 1, true); }

Piece hoverEnlarge() {
    // Four thumbnails along the foot; the second one, under the pointer, shown large above.
    Piece strip{.at = {.y = 0.57, .h = 0.43}, .split = {Split::Row, 4, 0, 0.03}};
    strip.parts.push_back({.shape = Shape::Scene});
    // The pointer starts at 0.57 + 0.6 * 0.43 = 0.83 of the height. The large picture ends at
    // 0.765, so it leaves the pointer visible although it is drawn later.
    strip.parts.push_back(
        {.shape = Shape::Pointer, .at = {.x = 0.5, .y = 0.6, .w = 0, .h = 0.4}, .cells = only(1)});
    // Reaches down to 0.765 while the strip starts at 0.57, so it covers the top of the thumbnails
    // and has to come after them. The shadow is the same box moved by 5 pixels, and the white fill
    // shows as a border of 3 pixels around the scene.
    const Piece big{.at = {.x = 0.235, .w = 0.432, .h = 0.765},
                    .parts = {{.shape = Shape::Fill,
                               .at = {.left = 5, .top = 5, .right = 5, .bottom = 5},
                               .tone = QColor(0, 0, 0, 60)},
                              {.shape = Shape::Fill, .tone = Qt::white},
                              {.shape = Shape::Scene, .at = inset(3), .tone = kAccent.darker(110)},
                              {.shape = Shape::Outline, .tone = kAccent.darker(130)}}};
    return {.parts = {strip, big}};
}

Piece sixPictureFlip() {
    // 220, 220, 500 on top; 500, 220, 220 below; the middle one below turned.
    Piece top{.split = {Split::Row, 3, 3, 0.015, {220, 220, 500}}, .parts = alternating(112)};
    // This mask picks the row in the outer column split, while the masks on the parts pick
    // pictures within that row. Without it the three pictures would be drawn in both rows.
    top.cells = only(0);
    const Place centre = mark(0.5, 0.5, 0, 0, 0, 20);
    // The turned picture is left out of the scene's mask, so the back is not drawn over a scene
    // that belongs to the same cell.
    Piece below{.cells = only(1),
                .split = {Split::Row, 3, 3, 0.015, {500, 220, 220}},
                .parts = {{.shape = Shape::Scene, .tone = kAccent.darker(112), .cells = except(1)},
                          {.shape = Shape::BackSide, .cells = only(1)},
                          {.shape = Shape::Pointer, .at = centre, .cells = only(1)}}};
    return {.split = {Split::Column, 2, 4.5}, .parts = {top, below}};
}

// The side columns take 16% each and the large picture the 68% between them, less 12 pixels on
// both sides (2.5 gaps of 4.8). The white outline in the left column marks the second thumbnail as
// chosen.
Piece eightPictureStage() {
    const qreal gap = 4.8;
    const Piece left{.at = {.w = 0.16},
                     .split = {Split::Column, 4, gap},
                     .parts = {{.shape = Shape::Scene},
                               {.shape = Shape::Outline, .tone = Qt::white, .pen = 2, .cells = only(1)}}};
    const Piece right{.at = {.x = 0.84, .w = 0.16},
                      .split = {Split::Column, 4, gap},
                      .parts = {{.shape = Shape::Scene, .tone = kAccent.darker(115)}}};
    const Piece big{
        .at = {.x = 0.16, .w = 0.68, .left = gap * 2.5, .top = gap, .right = -gap * 2.5, .bottom = -gap},
        .parts = {
            {.shape = Shape::Fill,
             .at = {.left = 5, .top = 5, .right = 5, .bottom = 5},
             .tone = QColor(0, 0, 0, 60)},
            {.shape = Shape::Fill, .tone = Qt::white},
            {.shape = Shape::Scene, .at = inset(3)},
            {.shape = Shape::ArrowLeft, .at = mark(0, 0.5, 2, -9, 9, 18), .tone = kAccent.darker(140)},
            {.shape = Shape::ArrowRight, .at = mark(1, 0.5, -11, -9, 9, 18), .tone = kAccent.darker(140)}}};
    // The backdrop is a lighter scene under a half-clear white layer, which keeps the small
    // pictures and the stage readable on top of it.
    return {.parts = {{.shape = Shape::Scene, .tone = kAccent.lighter(125)},
                      {.shape = Shape::Fill, .tone = QColor(255, 255, 255, 90)},
                      {.at = inset(gap), .parts = {left, right, big}}}};
}

Piece blinds() {
    // Ten slices, each further along its slide to the second picture than the one before.
    const int n = 10;
    Piece whole{.parts = {{.shape = Shape::Scene}}};
    Piece slices{.split = {Split::Row, n}};
    for (int i = 0; i < n; ++i) {
        // The share of the height already uncovered: 0.115 for the first slice, 0.92 for the
        // eighth, and from the ninth on the value would pass 1 and is held there.
        const qreal done = std::min<qreal>((i + 1) / qreal(n) * 1.15, 1);
        // The slice's box is a small window, and the scene in it is enlarged back to the full
        // picture so that the slices fit together. For i = 3 on a width of 200 the slice starts at
        // 60 and is 20 wide, so x = -3 leads back to 0 and w = 10 to 200; h = 1 / 0.46 undoes the
        // shortened height. This works only while the split has no gap.
        slices.parts.push_back({.shape = Shape::Clip,
                                .at = {.h = done},
                                .cells = only(i),
                                .parts = {{.shape = Shape::Scene,
                                           .at = {.x = qreal(-i), .w = qreal(n), .h = 1 / done},
                                           .tone = QColor(0xD6, 0x8A, 0x2F)}}});
    }
    slices.parts.push_back(
        {.shape = Shape::Line, .at = {.w = 0}, .tone = QColor(255, 255, 255, 200), .cells = kAfterFirst});
    whole.parts.push_back(slices);
    return whole;
}

Piece fiveGroupCompare() {
    // Two slide panels with their title bars, and the five group titles between them.
    auto panel = [](qreal x, int barDarker, const Tone& slide) {
        return Piece{
            .at = {.x = x, .w = 0.385},
            .parts = {
                {.shape = Shape::Fill, .at = {.h = 0.2}, .tone = kAccent.darker(barDarker)},
                lines({.y = 0.05, .w = 0.5, .h = 0.1, .left = 6, .right = 6}, 1, QColor(255, 255, 255, 220)),
                {.shape = Shape::Group,
                 .at = {.y = 0.2, .h = 0.8, .top = 3},
                 .parts = {{.shape = Shape::Scene, .tone = slide}, {.shape = Shape::Dots, .count = 5}}}}};
    };
    const Piece titles{
        .at = {.x = 0.4, .w = 0.2},
        .split = {Split::Column, 5, 2, 0.025},
        .parts = {{.shape = Shape::Rounded, .cells = only(0)},
                  {.shape = Shape::Rounded, .tone = QColor(0xE4, 0xE8, 0xEE), .cells = except(0)},
                  {.shape = Shape::Lines,
                   .at = {.x = 0.2, .w = 0.6},
                   .tone = QColor(255, 255, 255, 230),
                   .cells = only(0)},
                  {.shape = Shape::Lines, .at = {.x = 0.2, .w = 0.6}, .tone = kGrey, .cells = except(0)}}};
    return {.parts = {panel(0, 120, kAccent), panel(0.615, 150, kAccent.darker(125)), titles}};
}

Piece fivePictureMask() {
    // The 950 × 470 stage and its five cells; the second one under the mask and the pointer.
    const QSizeF stage(950, 470);
    // Gaps of 10 units separate the cells: the top row ends at 230, 710 and 950, the lower one at
    // 470 and 950. The second cell becomes x = 240 / 950 = 0.253 and w = 470 / 950 = 0.495 of the
    // width.
    const QList<Place> cells{units(0, 0, 230, 470, stage), units(240, 0, 470, 230, stage),
                             units(720, 0, 230, 230, stage), units(240, 240, 230, 230, stage),
                             units(480, 240, 470, 230, stage)};
    Piece whole;
    for (int i = 0; i < cells.size(); ++i)
        whole.parts.push_back(
            {.at = cells[i],
             .parts = {{.shape = Shape::Scene, .tone = i % 2 ? kAccent.darker(112) : kAccent},
                       {.shape = Shape::Outline, .tone = QColor(0xCE, 0xCE, 0xCE)}}});
    // Uses the same box as the second picture and is added after the loop, so the half-clear green
    // covers exactly that picture and lets it shine through.
    whole.parts.push_back({.shape = Shape::Fill,
                           .at = cells[1],
                           .tone = QColor(0, 153, 51, 178),
                           .parts = {text({.y = 0.35, .h = 0.3}, QStringLiteral("链接"), Qt::white, 18, true),
                                     {.shape = Shape::Pointer, .at = mark(0.7, 0.55, 0, 0, 0, 24)}}});
    return whole;
}

// Two priced rows of four. Only the upper one has a turned picture, the third; -1 leaves the lower
// row unturned.
Piece pictureFlip950() {
    Piece upper = flipRow({}, 4, 2, true);
    upper.cells = only(0);
    Piece lower = flipRow({}, 4, -1, true);
    lower.cells = only(1);
    return {.split = {Split::Column, 2, 4, 0.03}, .parts = {upper, lower}};
}

Piece hoverBorder() {
    // Four 233 × 350 pictures at their own proportions; the third one framed under the pointer.
    std::vector<Piece> cells = alternating(112);
    cells.push_back(
        {.shape = Shape::Outline, .at = inset(3), .tone = QColor(29, 29, 29), .pen = 6, .cells = only(2)});
    cells.push_back({.shape = Shape::Pointer, .at = mark(0.5, 0.5, 0, 0, 0, 24), .cells = only(2)});
    // The aspect follows from the pictures: 4 * 233 = 932 is the width without three gaps of 1.2%,
    // so the row is 932 / 0.964 = 967 wide, and 967 / 350 is about 2.76. Changing the count or the
    // gap share calls for a new value.
    return {.at = {.aspect = 2.76}, .split = {Split::Row, 4, 4, 0.012}, .parts = cells};
}

Piece promoReasons() {
    const QColor pink(0xF2, 0x6D, 0x9B);
    const QColor faint(255, 255, 255, 230);
    // The price bar: 抢购价 on pink, the price in green.
    const Piece bar{
        .shape = Shape::Fill,
        .at = {.h = 0.18},
        .tone = QColor(0xB8, 0xBD, 0xC4),
        .parts = {{.shape = Shape::Fill, .at = {.w = 0.45}, .tone = pink},
                  text({.y = 0.1, .w = 0.45, .h = 0.8}, QStringLiteral("抢购价"), Qt::white, 20, true),
                  text({.x = 0.45, .y = 0.05, .w = 0.53, .h = 0.9}, QStringLiteral("￥99"),
                       QColor(0x1E, 0xA0, 0x3C), 24, true, Qt::AlignRight | Qt::AlignVCenter)}};
    // A gap share refers to the length of the split box. Dividing 0.03 by this box's own 0.42
    // makes the gap 3% of the full height. The three numerals go one to each cell.
    const Piece reasons{.at = {.y = 0.32, .h = 0.42},
                        .split = {Split::Column, 3, 0, 0.03 / 0.42},
                        .parts = {{.shape = Shape::Fill, .tone = pink.lighter(135)},
                                  {.shape = Shape::Text,
                                   .at = {.x = 0.02, .w = 0.12},
                                   .tone = kPrice,
                                   .words = {QStringLiteral("①"), QStringLiteral("②"), QStringLiteral("③")},
                                   .bold = true,
                                   .maxPx = 16},
                                  lines({.x = 0.18, .y = 0.1, .w = 0.78, .h = 0.8}, 1, faint)}};
    const Piece title{.shape = Shape::Fill,
                      .at = {.y = 0.8, .h = 0.2},
                      .tone = QColor(0x7F, 0xD8, 0xE6),
                      .parts = {text({.x = 0.04, .y = 0.1, .w = 0.5, .h = 0.45}, QStringLiteral("商品标题:"),
                                     kInk, 12, false, kLeft),
                                lines({.x = 0.04, .y = 0.55, .w = 0.9, .h = 0.4}, 1, faint)}};
    // The three columns span 0 to 0.33, 0.35 to 0.67 and 0.69 to 1, so 2% stays free between them.
    const Piece info{
        .at = {.w = 0.33},
        .parts = {bar, text({.y = 0.2, .h = 0.1}, QStringLiteral("推荐理由:"), kInk, 14, true, kLeft),
                  reasons, title}};
    const Piece picture{.shape = Shape::Outline,
                        .at = {.x = 0.35, .w = 0.32},
                        .tone = QColor(0xCC, 0xCC, 0xCC),
                        .parts = {{.shape = Shape::Scene, .at = inset(3)}}};
    // Three more products, each a square picture, a title and the old price struck through.
    const QColor grey(0x80, 0x80, 0x80);
    const Piece was{
        .shape = Shape::Fill,
        .at = {.y = 0.55, .w = 0.8, .h = 0.35},
        .tone = QColor(0xE4, 0xE4, 0xE4),
        .parts = {text({.left = 3}, QStringLiteral("原价:￥199"), grey, 11, false, kLeft),
                  {.shape = Shape::Line, .at = {.y = 0.5, .h = 0, .left = 3, .right = -3}, .tone = grey}}};
    const Piece triggers{
        .at = {.x = 0.69, .w = 0.31},
        .split = {Split::Column, 3, 3, 0.03},
        .parts = {{.shape = Shape::Fill, .tone = kAccent.lighter(170), .cells = only(0)},
                  {.shape = Shape::Fill, .tone = QColor(0xF4, 0xF5, 0xF7), .cells = except(0)},
                  {.shape = Shape::Scene, .at = {.left = 2, .top = 2, .bottom = -2, .square = true}},
                  {.at = {.x = 0.38, .w = 0.61, .top = 2, .bottom = -2},
                   .parts = {lines({.h = 0.5}, 1, QColor(0x60, 0x60, 0x60)), was}}}};
    return {.shape = Shape::Outline,
            .tone = QColor(0xCC, 0xCC, 0xCC),
            .parts = {{.at = inset(4), .parts = {info, picture, triggers}}}};
}

Piece scrollingMarquee() {
    Piece band{.shape = Shape::Fill,
               .at = {.h = 0.3},
               .tone = kAccent.lighter(175),
               .parts = {text({.x = 0.04, .y = 0.1, .w = 0.62, .h = 0.8}, QStringLiteral("滚动文字 新品上架"),
                              kAccent.darker(150), 13, true, kLeft)}};
    // Motion marks: everything runs to the left.
    for (int i = 0; i < 3; ++i)
        band.parts.push_back({.shape = Shape::ArrowLeft,
                              .at = mark(1, 0.5, -8 * (6 - i * 1.8), -8, 8, 16),
                              .tone = kAccent.darker(110 + i * 15)});
    Piece pictures{.shape = Shape::Clip, .at = {.y = 0.38, .h = 0.62}};
    for (int i = 0; i < 5; ++i)
        pictures.parts.push_back(
            {.shape = Shape::Scene,
             .at = {.x = (i - 0.6) / 3.4, .w = 1 / 3.4, .left = 5.0 * i, .right = 5.0 * i},
             .tone = i % 2 ? kAccent.darker(115) : kAccent});
    return {.parts = {band, pictures}};
}

Piece serviceBar() {
    // The notice bar: scrolling notices and the follow-us cell at its end.
    const Piece notice{.shape = Shape::Fill,
                       .at = {.h = 0.16},
                       .tone = QColor(0x11, 0x11, 0x11),
                       .parts = {text({.x = 0.02, .y = 0.1, .w = 0.68, .h = 0.8},
                                      QStringLiteral("◀ 公告1  公告1  公告1"), Qt::white, 11, false, kLeft),
                                 {.shape = Shape::Fill, .at = {.x = 0.72, .w = 0.28}},
                                 text({.x = 0.72, .y = 0.1, .w = 0.28, .h = 0.8}, QStringLiteral("关注我们"),
                                      Qt::white, 11)}};
    // The caption stands in the sky above the picture, clear of its sun.
    const Piece picture{.shape = Shape::Fill,
                        .at = {.w = 0.3},
                        .tone = kAccent.lighter(175),
                        .parts = {{.shape = Shape::Scene, .at = {.y = 0.27, .h = 0.73}},
                                  text({.y = 0.05, .h = 0.22}, QStringLiteral("客服中心"), kInk, 12, true)}};
    // Shared by the row of five entries and the single group entry, so the entries line up across
    // the three bands below their titles.
    const Place entries{.x = 0.02, .y = 0.42, .w = 0.96, .h = 0.55};
    const Piece bands{.at = {.x = 0.33, .w = 0.67},
                      .split = {Split::Column, 3, 3},
                      .parts = {{.shape = Shape::Fill, .tone = kAccent.lighter(185), .cells = kEven},
                                {.shape = Shape::Fill, .tone = QColor(0xF4, 0xF6, 0xF8), .cells = kOdd},
                                {.shape = Shape::Text,
                                 .at = {.x = 0.02, .w = 0.98, .h = 0.4},
                                 .tone = kInk,
                                 .words = {QStringLiteral("售前客服："), QStringLiteral("售后客服："),
                                           QStringLiteral("买家交流群")},
                                 .bold = true,
                                 .maxPx = 11,
                                 .align = kLeft},
                                {.at = entries,
                                 .cells = except(2),
                                 .split = {Split::Row, 5, 2},
                                 .parts = {{.shape = Shape::Chat}}},
                                {.at = entries, .cells = only(2), .parts = {{.shape = Shape::Chat}}}}};
    return {.parts = {notice, {.at = {.y = 0.2, .h = 0.8}, .parts = {picture, bands}}}};
}

// The right side has four rows, picked by mask: people in the first, hours in the second and
// third, the notice in the last. The side title has one character per cell so that it reads from
// top to bottom in a narrow column.
Piece serviceCentre() {
    // The coloured 客服中心 cell at the left; messenger rows, hours and notice at the right.
    const Piece side{.shape = Shape::Fill,
                     .at = {.w = 0.24},
                     .parts = {{.at = {.y = 0.15, .h = 0.7},
                                .split = {Split::Column, 4, 1},
                                .parts = {{.shape = Shape::Text,
                                           .tone = Qt::white,
                                           .words = {QStringLiteral("客"), QStringLiteral("服"),
                                                     QStringLiteral("中"), QStringLiteral("心")},
                                           .bold = true,
                                           .maxPx = 16}}}}};
    const Piece people{.cells = only(0),
                       .split = {Split::Row, 2, 4},
                       .parts = {{.shape = Shape::Text,
                                  .at = {.w = 0.45},
                                  .tone = kInk,
                                  .words = {QStringLiteral("售前"), QStringLiteral("售后")},
                                  .bold = true,
                                  .maxPx = 11,
                                  .align = kLeft},
                                 {.shape = Shape::Chat, .at = {.x = 0.45, .y = 0.15, .w = 0.55, .h = 0.7}}}};
    const Piece hours{.cells = only(1) | only(2),
                      .parts = {{.shape = Shape::Dashes, .at = {.h = 0}, .tone = QColor(0xD4, 0xD4, 0xD4)},
                                lines({.y = 0.2, .h = 0.6})}};
    const Piece favourite{.cells = only(3),
                          .parts = {{.shape = Shape::Fill,
                                     .at = {.x = 0.45, .y = 0.1, .w = 0.55, .h = 0.8},
                                     .tone = kPrice,
                                     .parts = {text({}, QStringLiteral("收藏本店"), Qt::white, 13, true)}},
                                    lines({.y = 0.3, .w = 0.4, .h = 0.4})}};
    return {.shape = Shape::Outline,
            .tone = kAccent.darker(120),
            .parts = {side,
                      {.at = {.x = 0.27, .y = 0.02, .w = 0.71, .h = 0.96},
                       .split = {Split::Column, 4, 2},
                       .parts = {people, hours, favourite}}}};
}

Piece contactUs() {
    const Piece side{.shape = Shape::Fill,
                     .at = {.w = 0.28},
                     .tone = QColor(0x30, 0xE0, 0x1E),
                     .parts = {text({.y = 0.4, .h = 0.2}, QStringLiteral("联系我们"), Qt::white, 15, true)}};
    // Two groups to a half: their titles over one or two rows of entries.
    auto groups = [](Cells half, const QStringList& titles, int rows) {
        const Piece entries{.at = {.y = 0.3, .h = 0.7},
                            .split = {Split::Column, 2, 1},
                            .parts = {{.cells = rows == 2 ? kAll : only(0),
                                       .split = {Split::Row, rows, 3},
                                       .parts = {{.shape = Shape::Chat, .at = {.y = 0.1, .h = 0.8}}}}}};
        return Piece{.cells = half,
                     .split = {Split::Row, 2, 0, 0.04},
                     .parts = {{.shape = Shape::Text,
                                .at = {.h = 0.25},
                                .tone = kInk,
                                .words = titles,
                                .bold = true,
                                .maxPx = 11,
                                .align = kLeft},
                               entries}};
    };
    return {
        .shape = Shape::Fill,
        .tone = QColor(0xF6, 0xFA, 0xFE),
        .parts = {{.shape = Shape::Outline, .tone = QColor(0xD8, 0xE4, 0xF0)},
                  side,
                  {.at = {.x = 0.31, .y = 0.04, .w = 0.67, .h = 0.92},
                   .split = {Split::Column, 2, 4},
                   .parts = {groups(only(0), {QStringLiteral("售前客服"), QStringLiteral("售后客服")}, 2),
                             groups(only(1), {QStringLiteral("查件客服"), QStringLiteral("投诉建议")}, 1)}}}};
}

// Column titles over text bars.
Piece titledColumns(const Place& at, const QStringList& titles) {
    return {.at = at,
            .split = {Split::Row, int(titles.size()), 0, 0.03},
            .parts = {{.shape = Shape::TitledLines, .tone = kInk, .words = titles}}};
}

// The block starts at 0.22, the same value as barHeight, so its outline meets the bar. Both have
// to be changed together.
Piece footerLinkBar() {
    return footer(
        {.bar = QColor(0x00, 0xC0, 0xF8),
         .barHeight = 0.22,
         .menu = {.x = 0.15, .y = 0.1, .w = 0.7, .h = 0.8},
         .words = {QStringLiteral("返回首页"), QStringLiteral("收藏本店"), QStringLiteral("新品发布"),
                   QStringLiteral("热销爆款"), QStringLiteral("活动专区"), QStringLiteral("返回顶部")},
         .wordPx = 12,
         .blocks = {{.shape = Shape::Outline,
                     .at = {.y = 0.22, .h = 0.78},
                     .tone = QColor(0xDF, 0xDF, 0xDF),
                     .parts = {titledColumns({.x = 0.02, .y = 0.12, .w = 0.96, .h = 0.78},
                                             {QStringLiteral("温馨提示"), QStringLiteral("关于快递"),
                                              QStringLiteral("关于色差"), QStringLiteral("关于退换货")})}}}});
}

Piece footerServiceCentre() {
    const QColor purple(0x82, 0x64, 0xC8);
    const Piece service{.at = {.w = 0.25},
                        .parts = {text({.h = 0.3}, QStringLiteral("客服中心"), kInk, 12, true, kLeft),
                                  {.at = {.y = 0.34, .w = 0.9, .h = 0.3},
                                   .split = {Split::Row, 2, 6},
                                   .parts = {{.shape = Shape::Chat}}},
                                  lines({.y = 0.7, .w = 0.8, .h = 0.3}, 2)}};
    // The block around it holds three parts side by side: service up to 0.25, the columns from
    // 0.28 to 0.82 and this one from 0.85. Its lines sit close together, the second starting at
    // 33% while the first box ends at 35%.
    const Piece bookmark{
        .at = {.x = 0.85, .w = 0.15},
        .parts = {text({.h = 0.35}, QStringLiteral("BOOK"), purple, 16, true, kLeft),
                  text({.y = 0.33, .h = 0.35}, QStringLiteral("MARK"), purple.lighter(130), 16, false, kLeft),
                  text({.y = 0.68, .h = 0.32}, QStringLiteral("收藏本店"), kInk, 13, true, kLeft)}};
    return footer({.border = QColor(0xE8, 0xE8, 0xE8),
                   .bar = purple,
                   .barHeight = 0.3,
                   .menu = {.x = 0.1, .y = 0.15, .w = 0.8, .h = 0.7},
                   .words = {QStringLiteral("返回首页"), QStringLiteral("所有宝贝"), QStringLiteral("按销量"),
                             QStringLiteral("按人气"), QStringLiteral("按价格"), QStringLiteral("按新品"),
                             QStringLiteral("返回顶部")},
                   .separator = QStringLiteral("|"),
                   .wordPx = 12,
                   .blocks = {{.at = {.x = 0.01, .y = 0.36, .w = 0.98, .h = 0.6},
                               .parts = {service,
                                         titledColumns({.x = 0.28, .w = 0.54}, {QStringLiteral("关于快递"),
                                                                                QStringLiteral("关于我们"),
                                                                                QStringLiteral("关于退货")}),
                                         bookmark}}}});
}

// Four icons, each followed by a bold title and text bars.
Piece iconTitles(const Place& at, const QColor& color, const QStringList& titles) {
    return {.at = at,
            .split = {Split::Row, int(titles.size()), 8},
            .parts = {{.shape = Shape::IconTitle, .tone = color, .words = titles}}};
}

Piece footerIconRow() {
    const QColor orange(0xE8, 0x6A, 0x1C);
    // Fills the last fifth of the footer: four chat entries up to 0.61, then two coloured cells
    // that meet at 0.82. The icon block above ends at 0.78, which leaves a gap of 2%.
    const Piece last{
        .at = {.y = 0.8, .h = 0.2},
        .parts = {{.at = {.x = 0.01, .y = 0.1, .w = 0.6, .h = 0.8},
                   .split = {Split::Row, 4, 6},
                   .parts = {{.shape = Shape::Chat}}},
                  {.shape = Shape::Fill,
                   .at = {.x = 0.64, .w = 0.18},
                   .tone = QColor(0xFF, 0xF2, 0xE2),
                   .parts = {text({}, QStringLiteral("收藏店铺"), QColor(0x8B, 0x4A, 0x1C), 12)}},
                  {.shape = Shape::Fill,
                   .at = {.x = 0.82, .w = 0.18},
                   .tone = orange.darker(115),
                   .parts = {text({}, QStringLiteral("回到顶部"), Qt::white, 12)}}}};
    return footer(
        {.bar = orange,
         .barHeight = 0.22,
         .menu = {.x = 0.04, .y = 0.1, .w = 0.92, .h = 0.8},
         .words = {QStringLiteral("全部宝贝"), QStringLiteral("热卖宝贝"), QStringLiteral("新品上架"),
                   QStringLiteral("信用评价"), QStringLiteral("掌柜说"), QStringLiteral("查订单"),
                   QStringLiteral("购物车")},
         .separator = QStringLiteral("|"),
         .wordPx = 12,
         .blocks = {{.shape = Shape::Fill,
                     .at = {.y = 0.22, .h = 0.56},
                     .tone = QColor(0xFF, 0xF8, 0xF0),
                     .parts = {iconTitles(inset(4), orange,
                                          {QStringLiteral("关于发货"), QStringLiteral("关于色差"),
                                           QStringLiteral("购物保障"), QStringLiteral("售后服务")})}},
                    last}});
}

Piece footerStarBar() {
    const QColor red(0xC8, 0x1E, 0x3C);
    const Piece service{
        .shape = Shape::Fill,
        .at = {.y = 0.22, .h = 0.3},
        .tone = QColor(0xFB, 0xF1, 0xF3),
        .parts = {text({.x = 0.01, .w = 0.12}, QStringLiteral("咨询客服"), red, 12, true, kLeft),
                  {.at = {.x = 0.14, .y = 0.15, .w = 0.58, .h = 0.7},
                   .split = {Split::Row, 4, 6},
                   .parts = {{.shape = Shape::Chat,
                              .words = {QStringLiteral("客服01"), QStringLiteral("客服02"),
                                        QStringLiteral("客服03"), QStringLiteral("客服04")}}}},
                  lines({.x = 0.76, .y = 0.3, .w = 0.22, .h = 0.4})}};
    // The two red rules have no height of their own; the offsets alone make the upper one 2.5
    // pixels thick and the lower one 1 pixel, at any size. The icons start 5 pixels down to stay
    // clear of the upper rule.
    const Piece notes{.at = {.y = 0.56, .h = 0.44},
                      .parts = {{.shape = Shape::Fill, .at = {.h = 0, .bottom = 2.5}, .tone = red},
                                {.shape = Shape::Fill, .at = {.y = 1, .h = 0, .top = -1}, .tone = red},
                                iconTitles({.left = 4, .top = 5, .right = -4, .bottom = -3}, red,
                                           {QStringLiteral("包邮说明"), QStringLiteral("关于色差"),
                                            QStringLiteral("关于发货"), QStringLiteral("退换须知")})}};
    return footer(
        {.bar = red,
         .barHeight = 0.2,
         .menu = {.x = 0.29, .y = 0.1, .w = 0.42, .h = 0.8},
         .words = {QStringLiteral("★返回首页★"), QStringLiteral("★收藏本店★"), QStringLiteral("★返回顶部★")},
         .separator = QStringLiteral("丨"),
         .wordPx = 11,
         .blocks = {
             {.shape = Shape::Fill, .at = {.w = 0.284, .h = 0.2}, .tone = red.lighter(140)},
             {.shape = Shape::Fill, .at = {.x = 0.716, .w = 0.284, .h = 0.2}, .tone = red.lighter(140)},
             service,
             notes}});
}

Piece leftRightCarousel() {
    // Two slides side by side, each with its title bar, price and four thumbnails.
    const QColor red(0xF3, 0x33, 0x3B);
    // The three bands of a slide add up to its full height: 0.74 for the picture and 0.13 each for
    // title and price.
    const Piece slide{
        .at = {.w = 0.76},
        .parts = {{.shape = Shape::Scene, .at = {.h = 0.74}},
                  {.shape = Shape::Fill,
                   .at = {.y = 0.74, .h = 0.13},
                   .tone = red.darker(130),
                   .parts = {lines({.w = 0.7, .left = 6}, 1, QColor(255, 255, 255, 220))}},
                  {.shape = Shape::Fill,
                   .at = {.y = 0.87, .h = 0.13},
                   .tone = Qt::white,
                   .parts = {text({.left = 6}, QStringLiteral("RMB 99.00"), red, 13, true, kLeft)}}}};
    const Piece thumbs{.at = {.x = 0.78, .w = 0.22},
                       .split = {Split::Column, 4, 3},
                       .parts = {{.shape = Shape::Scene, .tone = kAccent.darker(120), .cells = only(0)},
                                 {.shape = Shape::Scene, .cells = except(0)},
                                 {.shape = Shape::Outline, .tone = Qt::white, .pen = 2, .cells = only(0)},
                                 {.shape = Shape::Outline, .tone = red.lighter(130), .cells = except(0)}}};
    // The single part has no mask, so the same red panel is drawn in both cells. Its inset of 3
    // pixels leaves the red visible as a frame.
    return {.split = {Split::Row, 2, 8, 0.02},
            .parts = {
                {.shape = Shape::Fill, .tone = red, .parts = {{.at = inset(3), .parts = {slide, thumbs}}}}}};
}

// Each preview's colour family (the hub motif it belongs with) and its description.
struct Look {
    Preview preview;
    Motif family;
    Piece picture;
};

// Built on the first call and kept unchanged from then on, so pointers into it stay valid. A new
// preview needs one row here; the order of the rows plays no part, but with two rows for one
// preview the first would win.
const std::vector<Look>& looks() {
    static const std::vector<Look> table{
        {Preview::FlipRowPlain, Motif::Flip, flipRowPlain()},
        {Preview::FlipRow, Motif::Flip, flipRowPriced()},
        {Preview::HoverEnlarge, Motif::Enlarge, hoverEnlarge()},
        {Preview::SixPictureFlip, Motif::Flip, sixPictureFlip()},
        {Preview::EightPictureStage, Motif::Enlarge, eightPictureStage()},
        {Preview::Blinds, Motif::Blinds, blinds()},
        {Preview::FiveGroupCompare, Motif::Compare, fiveGroupCompare()},
        {Preview::FivePictureMask, Motif::Blinds, fivePictureMask()},
        {Preview::PictureFlip950, Motif::Flip, pictureFlip950()},
        {Preview::HoverBorder, Motif::Enlarge, hoverBorder()},
        {Preview::PromoReasons, Motif::Reasons, promoReasons()},
        {Preview::ScrollingMarquee, Motif::Compare, scrollingMarquee()},
        {Preview::ServiceBar, Motif::ServiceBar, serviceBar()},
        {Preview::ServiceCentre, Motif::ServiceBar, serviceCentre()},
        {Preview::ContactUs, Motif::ServiceBar, contactUs()},
        {Preview::FooterLinkBar, Motif::Footer, footerLinkBar()},
        {Preview::FooterServiceCentre, Motif::Footer, footerServiceCentre()},
        {Preview::FooterIconRow, Motif::Footer, footerIconRow()},
        {Preview::FooterStarBar, Motif::Footer, footerStarBar()},
        {Preview::LeftRightCarousel, Motif::Carousel, leftRightCarousel()},
    };
    return table;
}

// Returns null for a preview without a row, and the caller must check for it. The pointer refers
// to the static table and is not to be deleted.
const Look* lookOf(Preview preview) {
    const auto& table = looks();
    const auto it =
        std::find_if(table.begin(), table.end(), [&](const Look& l) { return l.preview == preview; });
    return it == table.end() ? nullptr : &*it;
}

// A transparent picture of size (at least one pixel) in logical pixels, sharp at dpr.
QImage blank(const QSize& size, qreal dpr) {
    QImage image((QSizeF(size.expandedTo(QSize(1, 1))) * dpr).toSize().expandedTo(QSize(1, 1)),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    return image;
}

}  // namespace

// Frame and padding are worked out in logical pixels, so the layout is the same at every ratio. An
// unknown preview gives just an empty frame in the grey of Motif::Plain, and so does an area of 8
// pixels or less for a known one, in its own colour.
QImage drawPreview(const QSize& size, Preview preview, qreal dpr) {
    QImage image = blank(size, dpr);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const Look* look = lookOf(preview);
    const QColor accent = accentOf(look ? look->family : Motif::Plain);
    const QRectF frame = frameRect(size);
    paintFrame(p, frame, accent);
    const qreal pad = paddingOf(size);
    const QRectF area = frame.adjusted(pad, pad, -pad, -pad);
    // The root starts outside any split, hence -1.
    if (look && area.width() > 8 && area.height() > 8) paint(p, look->picture, area, accent, -1);
    return image;
}

void showPreview(QLabel* box, Preview preview) {
    // The picture brings its own frame.
    box->setFrameShape(QFrame::NoFrame);
    box->setPixmap(
        QPixmap::fromImage(drawPreview(box->contentsRect().size(), preview, box->devicePixelRatioF())));
    box->setCursor(Qt::ArrowCursor);
}

// The result depends on its arguments alone, so a number gives the same picture at each call. The
// number should not be negative, as hue and kind are both taken from its remainder.
QImage drawBackground(const QSize& size, int number, bool choosable, qreal dpr) {
    QImage image = blank(size, dpr);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(QPointF(0, 0), QSizeF(size.expandedTo(QSize(1, 1))));
    const qreal w = r.width(), h = r.height();
    // A hue per number, spread so that neighbours differ, and one of four kinds of picture.
    const QColor base = QColor::fromHsv((number * 47) % 360, 150, 225);
    QLinearGradient sky(r.topLeft(), r.bottomRight());
    sky.setColorAt(0, base.lighter(130));
    sky.setColorAt(1, base.darker(125));
    p.setPen(Qt::NoPen);
    p.setBrush(sky);
    p.drawRect(r);
    switch (number % 4) {
        case 0:  // hills
            scene(p, r, base.darker(135));
            break;
        case 1:  // soft spots of light
            for (int i = 0; i < 7; ++i) {
                // Seven spots move right in steps of 0.15 of the width and wrap round at 1, while
                // the number shifts them all by 0.07. For number 1 the first one is at 0.07 with a
                // radius of 0.18 + 0.06 = 0.24 of the height.
                const qreal x = std::fmod(i * 0.15 + number * 0.07, 1.0);
                const qreal rad = h * (0.18 + ((i * 7 + number) % 5) * 0.06);
                // The opacity varies between 40 and 95 over the seven spots, so none hides the
                // gradient.
                p.setBrush(QColor(255, 255, 255, 40 + (i * 23) % 60));
                p.drawEllipse(QPointF(r.left() + w * x, r.top() + h * (0.25 + (i % 3) * 0.25)), rad, rad);
            }
            break;
        case 2:  // waves
            for (int k = 0; k < 3; ++k) {
                QPainterPath wave;
                const qreal y0 = r.top() + h * (0.45 + k * 0.18);
                wave.moveTo(r.left(), y0);
                // Eight straight steps, alternately 8% of the height above and below the base
                // line. The outline is then closed along the bottom edge, so everything under the
                // zigzag is filled, and each further layer is more opaque.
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
            // Each band is an eighth of the width and leans right by a quarter. Starting at -2
            // places the first one's foot outside the left edge, while its top still fills the
            // upper left corner.
            for (int i = -2; i < 8; i += 2)
                p.drawPolygon(QPolygonF{QPointF(r.left() + w * i / 8, r.bottom()),
                                        QPointF(r.left() + w * (i + 1) / 8, r.bottom()),
                                        QPointF(r.left() + w * (i + 3) / 8, r.top()),
                                        QPointF(r.left() + w * (i + 2) / 8, r.top())});
            break;
    }
    p.setPen(QPen(QColor(0, 0, 0, 70), 1));
    p.setBrush(Qt::NoBrush);
    // A pen of 1 pixel is centred on its path, so moving the edges in by half a pixel keeps the
    // whole line inside the picture.
    p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
    // Drawn last so that it pales the border together with the picture.
    if (!choosable) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 140));
        p.drawRect(r);
    }
    return image;
}

// Unlike showPreview() this leaves the control's frame alone, so the picture is made for the room
// inside it. Only a choosable background gets the hand cursor.
void showBackground(PictureBox* box, int number, bool choosable) {
    box->setPixmap(QPixmap::fromImage(
        drawBackground(box->contentsRect().size(), number, choosable, box->devicePixelRatioF())));
    box->setCursor(choosable ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

}  // namespace HubArt
