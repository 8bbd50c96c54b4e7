/*
 * Emits pressed() on a left press and accepts the event; other buttons get QLabel's usual
 * handling.
 */
#include "shell/hubs/PressableLabel.h"

#include <QMouseEvent>

PressableLabel::PressableLabel(QWidget* parent) : QLabel(parent) { setCursor(Qt::PointingHandCursor); }

void PressableLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        emit pressed();
        event->accept();
        return;
    }
    QLabel::mousePressEvent(event);
}
