#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

// A drawing surface: a background colour or picture, pictures drawn onto it, and a
// snapshot of what it shows. Reacts to the left mouse button being pressed.
class Canvas : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor)

public:
    explicit Canvas(QWidget* parent = nullptr);

    QColor backgroundColor() const { return m_background; }
    void setBackgroundColor(const QColor& color);
    // Picture bytes as the background, stretched over the canvas; false when they are no picture.
    bool setBackgroundPicture(const QByteArray& data);
    void drawPicture(const QImage& picture, const QRect& target);
    void clearDrawing();
    QImage snapshot() const;

signals:
    void pressed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QColor m_background = Qt::white;
    QImage m_backgroundPicture;
    QImage m_layer;
};
