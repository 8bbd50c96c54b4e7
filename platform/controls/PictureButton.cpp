/*
 * Keeps two pictures and a flag for the one shown. The mouse handlers only emit signals, so the
 * picture changes only when showPressed() is called.
 */
#include "platform/controls/PictureButton.h"

#include <QMouseEvent>

PictureButton::PictureButton(QWidget* parent) : QLabel(parent) { setAlignment(Qt::AlignCenter); }

void PictureButton::setPictures(const QPixmap& normal, const QPixmap& pressed) {
    m_normal = normal;
    m_pressed = pressed;
    // Applies the current state again, so new pictures appear at once.
    showPressed(m_showsPressed);
}

void PictureButton::showPressed(bool pressed) {
    m_showsPressed = pressed;
    setPixmap(pressed ? m_pressed : m_normal);
}

void PictureButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit pressed();
    QLabel::mousePressEvent(event);
}

void PictureButton::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit released();
    QLabel::mouseReleaseEvent(event);
}
