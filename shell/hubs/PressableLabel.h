#pragma once

#include <QLabel>

// A caption that reacts to the left mouse button being pressed, as the start window's and
// the hub windows' labels do (a press, not a click, like the pictures beside them).
class PressableLabel : public QLabel {
    Q_OBJECT

public:
    explicit PressableLabel(QWidget* parent = nullptr);

signals:
    void pressed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
