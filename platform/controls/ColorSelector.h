#pragma once

#include <QColor>
#include <QPushButton>

#include <optional>

class QLineEdit;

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
    // Shows the colour that the box names, now and whenever its text changes, so the swatch
    // never contradicts the box it fills. A text that names no colour leaves the swatch.
    void showColorOf(QLineEdit* box);
    // The colour a text names: "#RRGGBB", "#RGB", a colour name, or the hexadecimal digits
    // without "#"; surrounding spaces do not count.
    static std::optional<quint32> colorNamedBy(const QString& text);
    // The colour a caption on the swatch is drawn in, so that it stays readable.
    static QColor captionColor(const QColor& swatch);

signals:
    void colorChosen(quint32 color);

private:
    void pick();
    quint32 m_color = 0;
};
