#pragma once

#include <QLabel>
#include <QPixmap>

// A button drawn as one of two pictures (normal, pressed) that reports the left button
// going down and coming up, wherever the pointer is when it comes up; unlike a push
// button, leaving it while held does not count as a release.
class PictureButton : public QLabel {
    Q_OBJECT

public:
    explicit PictureButton(QWidget* parent = nullptr);

    void setPictures(const QPixmap& normal, const QPixmap& pressed);
    void showPressed(bool pressed);
    bool showsPressed() const { return m_showsPressed; }

signals:
    void pressed();
    void released();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPixmap m_normal;
    QPixmap m_pressed;
    bool m_showsPressed = false;
};
