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
    font.setPixelSize(qMax(12, size.height() / 5));
    font.setBold(true);
    p.setFont(font);
    p.drawText(pixmap.rect(), Qt::AlignCenter, caption);
    return pixmap;
}
