/*
 * Paints two preview pictures off screen and returns them as pixmaps: a captioned gradient poster
 * and a still of a slide change. The effect picture is split in two, with the overlapping slides
 * on the left and the easing curve on the right. Effect words come in as text and choose the slide
 * placement and, through a lookup table, the curve. Sizes must be positive, or the painter has no
 * surface to draw on.
 */
#include "generators/home/SamplePictures.h"

#include <QLinearGradient>
#include <QPainter>

QPixmap samplePosterPicture(QSize size, const QString& caption) {
    QPixmap pixmap(size);
    QPainter p(&pixmap);
    QLinearGradient g(0, 0, size.width(), size.height());
    g.setColorAt(0, QColor(0xF5, 0x6A, 0x4A));
    g.setColorAt(1, QColor(0xF9, 0xC7, 0x4F));
    p.fillRect(pixmap.rect(), g);
    p.setPen(Qt::white);
    QFont font = p.font();
    // The caption takes a fifth of the height but never less than 12 pixels: a height of 200 gives
    // 40, while 50 would give 10 and is raised to 12.
    font.setPixelSize(qMax(12, size.height() / 5));
    font.setBold(true);
    p.setFont(font);
    p.drawText(pixmap.rect(), Qt::AlignCenter, caption);
    return pixmap;
}

#include <QEasingCurve>
#include <QHash>
#include <QPainterPath>

namespace {
QEasingCurve::Type curveOf(const QString& word) {
    static const QHash<QString, QEasingCurve::Type> curves{
        {"easeNone", QEasingCurve::Linear},        {"easeBoth", QEasingCurve::InOutQuad},
        {"easeOut", QEasingCurve::OutQuad},        {"easeOutStrong", QEasingCurve::OutQuart},
        {"easeIn", QEasingCurve::InQuad},          {"easeInStrong", QEasingCurve::InQuart},
        {"bounceBoth", QEasingCurve::InOutBounce}, {"bounceOut", QEasingCurve::OutBounce},
        {"bounceIn", QEasingCurve::InBounce},      {"backOut", QEasingCurve::OutBack},
        {"backIn", QEasingCurve::InBack},          {"elasticOut", QEasingCurve::OutElastic},
        {"elasticIn", QEasingCurve::InElastic},    {"easeBothStrong", QEasingCurve::InOutQuart}};
    // An unknown or empty word falls back to the straight line.
    return curves.value(word, QEasingCurve::Linear);
}
}  // namespace

QPixmap effectPreviewPicture(QSize size, const QString& scrollWord, const QString& easingWord,
                             const QString& caption) {
    QPixmap pixmap(size);
    pixmap.fill(QColor(0x2B, 0x3A, 0x55));
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const int w = size.width(), h = size.height();
    // Two slides: the one leaving and the one coming in, placed as the effect moves them.
    const QRect slide(8, 8, w / 2 - 16, h - 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xF5, 0x6A, 0x4A));
    p.drawRect(slide);
    QColor incoming(0xF9, 0xC7, 0x4F);
    // Partly transparent, so the slide underneath shows through.
    if (scrollWord == QLatin1String("fade")) incoming.setAlpha(140);
    p.setBrush(incoming);
    // The vertical shift is cut at the bottom margin: with h = 100 the slide is 84 high, moves
    // from y = 8 down to y = 50 and is clipped at 92. Other words, fade included, draw the
    // incoming slide inset by 6 pixels.
    if (scrollWord == QLatin1String("scrollx"))
        p.drawRect(slide.translated(slide.width() / 2, 0));
    else if (scrollWord == QLatin1String("scrolly"))
        p.drawRect(slide.translated(0, slide.height() / 2).intersected(QRect(0, 0, w / 2, h - 8)));
    else
        p.drawRect(slide.adjusted(6, 6, -6, -6));
    // The easing curve on the right half.
    const QRectF graph(w / 2 + 8, 10, w / 2 - 18, h - 30);
    const QEasingCurve curve(curveOf(easingWord));
    QPainterPath path;
    // Samples 61 points, t running from 0 to 1 inclusive. Pixel y grows downwards, so the curve
    // value is subtracted from the bottom edge. The back and elastic curves leave the range 0 to
    // 1, so their line can pass the graph's edges.
    for (int i = 0; i <= 60; ++i) {
        const qreal t = i / 60.0;
        const QPointF pt(graph.left() + t * graph.width(),
                         graph.bottom() - curve.valueForProgress(t) * graph.height());
        i == 0 ? path.moveTo(pt) : path.lineTo(pt);
    }
    p.setPen(QPen(Qt::white, 2));
    // Without this the path would be filled with the incoming slide's colour.
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    QFont font = p.font();
    font.setPixelSize(11);
    p.setFont(font);
    p.drawText(QRectF(w / 2, h - 18, w / 2, 16), Qt::AlignCenter, caption);
    return pixmap;
}
