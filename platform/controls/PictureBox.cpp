/*
 * Decodes picture bytes into the label's pixmap, stretched to the label's size, and emits
 * pressed() before the label handles the mouse press itself.
 */
#include "platform/controls/PictureBox.h"

#include <QMouseEvent>
#include <QPixmap>

PictureBox::PictureBox(QWidget* parent) : QLabel(parent) { setScaledContents(true); }

bool PictureBox::setPictureData(const QByteArray& data) {
    QPixmap p;
    if (data.isEmpty() || !p.loadFromData(data)) {
        clear();
        return false;
    }
    setPixmap(p);
    return true;
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit pressed();
    QLabel::mousePressEvent(event);
}
