/*
 * Turns a left-button release inside the label into activate(), which emits clicked() before it
 * reads the address, so a directly connected slot can still set it.
 */
#include "platform/controls/HyperlinkLabel.h"

#include <QMouseEvent>

#include "platform/Shell.h"

HyperlinkLabel::HyperlinkLabel(QWidget* parent) : QLabel(parent) {
    setCursor(Qt::PointingHandCursor);
    setStyleSheet(QStringLiteral("color: #0645AD; text-decoration: underline;"));
}

void HyperlinkLabel::activate() {
    emit clicked();
    Shell::openUrl(m_address);
}

void HyperlinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) activate();
    QLabel::mouseReleaseEvent(event);
}
