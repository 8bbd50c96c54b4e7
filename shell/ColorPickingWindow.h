#pragma once

#include <QColor>
#include <QTimer>
#include <QWidget>

class ColorSelector;
class HyperlinkLabel;
class PictureBox;
class PictureButton;
class QLineEdit;

// The colour picking the colour tool and the colour pickers share: the cross-hair button
// that samples the screen every 300 ms while held, the two palettes, the colour selector
// and the boxes that show the colour as values, RGB text, decimal number and web colour.
class ColorPickingWindow : public QWidget {
    Q_OBJECT

public:
    struct Controls {
        PictureButton* pickButton;
        PictureBox* spectrum;
        PictureBox* basicColours;
        QLineEdit* red;
        QLineEdit* green;
        QLineEdit* blue;
        QLineEdit* rgb;
        QLineEdit* decimal;
        QLineEdit* hex;
        PictureBox* swatch;
        HyperlinkLabel* share;
    };

    // The colour the swatch shows.
    QColor currentColour() const;
    bool sampling() const { return m_时钟1.isActive(); }
    const QTimer& samplingTimer() const { return m_时钟1; }

protected:
    explicit ColorPickingWindow(QWidget* parent = nullptr);
    // Call once after setupUi: draws the pictures and prepares the controls.
    void preparePicking(const Controls& controls);

    void DisplayColour(int red, int green, int blue);
    // Clipboard := the box's text; the message only when asked for and the clipboard took it.
    void CopyColourValue(QLineEdit* box, bool tell);

    QTimer m_时钟1;

protected slots:
    void StartEyedropper();
    void StopEyedropper();
    void SampleScreenColor();
    void ShowChosenColour(quint32 color);

private:
    Controls m_controls{};
};
