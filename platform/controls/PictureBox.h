#pragma once

#include <QLabel>

// A picture that reacts to the left mouse button being pressed.
class PictureBox : public QLabel {
    Q_OBJECT

public:
    explicit PictureBox(QWidget* parent = nullptr);

    // Shows picture bytes as read over HTTP; false (and an empty box) when they are no picture.
    bool setPictureData(const QByteArray& data);

signals:
    void pressed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
