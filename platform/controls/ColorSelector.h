#pragma once

#include <QColor>
#include <QPushButton>

// A colour chooser button. The colour travels as 0x00BBGGRR (red in the lowest byte),
// the form the generators turn into web colour text.
class ColorSelector : public QPushButton {
    Q_OBJECT

public:
    explicit ColorSelector(QWidget* parent = nullptr);

    quint32 color() const { return m_color; }
    void setColor(quint32 color);
    // Takes the colour as if the user had chosen it.
    void choose(quint32 color);
    // The colour a caption on the swatch is drawn in, so that it stays readable.
    static QColor captionColor(const QColor& swatch);

signals:
    void colorChosen(quint32 color);

private:
    void pick();
    quint32 m_color = 0;
};
