/*
 * Draws the palette pictures and turns colours from the screen or a colour number into text boxes
 * and a painted swatch. preparePicking must run first, because the other methods work through the
 * control pointers it stores. The eyedropper methods run the sampling timer and the mouse capture
 * as a pair. A screen sample and a chosen colour both end in DisplayColour, which refreshes the
 * boxes and the swatch together. The swatch's palette is also where currentColour reads the colour
 * back.
 */
#include "shell/ColorPickingWindow.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPainter>

#include "common/CodeOutput.h"
#include "common/TextRoutines.h"
#include "platform/BrowserGrab.h"
#include "platform/ScreenPixel.h"
#include "platform/controls/HyperlinkLabel.h"
#include "platform/controls/PictureBox.h"
#include "platform/controls/PictureButton.h"
#include "shell/Addresses.h"

namespace {

constexpr int samplingPeriodMs = 300;

// Hues from left to right, full colour at the top fading to grey at the bottom.
QPixmap spectrumPicture(const QSize& size) {
    QImage image(size, QImage::Format_RGB32);
    for (int x = 0; x < size.width(); ++x) {
        // Dividing by the width keeps the hue below 1, so the red of the left edge does not come
        // back at the right: at width 200 the last column has hue 0.995.
        const QColor hue = QColor::fromHsvF(float(x) / float(size.width()), 1.0f, 1.0f);
        for (int y = 0; y < size.height(); ++y) {
            // Dividing by the height less one makes the bottom row exactly grey; a picture one row
            // high stays at full colour instead of dividing by zero.
            const float fade = size.height() > 1 ? float(y) / float(size.height() - 1) : 0.0f;
            // Blends a channel towards 0.5 and rounds to 0..255: a full channel halfway down gives
            // 0.75 * 255, so 191, and on the bottom row all three channels are 128.
            auto mix = [fade](float c) { return int((c * (1.0f - fade) + 0.5f * fade) * 255.0f + 0.5f); };
            image.setPixel(x, y, qRgb(mix(hue.redF()), mix(hue.greenF()), mix(hue.blueF())));
        }
    }
    return QPixmap::fromImage(image);
}

// 48 swatches, eight hues a row over five shades, and a row of greys.
QPixmap basicColoursPicture(const QSize& size) {
    constexpr int columns = 8;
    constexpr int rows = 6;
    QPixmap picture(size);
    picture.fill(Qt::white);
    QPainter p(&picture);
    // Whole-number cells leave any remainder as a white strip: a width of 196 gives cells of 24
    // and 4 spare pixels at the right.
    const int cellWidth = size.width() / columns;
    const int cellHeight = size.height() / rows;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            QColor colour;
            if (row == rows - 1) {
                // Dividing by columns - 1 makes the greys run from 0 to 255 inclusive: 0, 36, 72
                // and so on.
                colour = QColor::fromHsv(0, 0, 255 * column / (columns - 1));
            } else {
                // These two tables hold one entry for each coloured row; a change to the number of
                // rows must change them too, or the index runs past their end.
                static constexpr int saturation[] = {90, 160, 255, 255, 255};
                static constexpr int value[] = {255, 255, 255, 170, 100};
                colour = QColor::fromHsv(360 * column / columns, saturation[row], value[row]);
            }
            const QRect cell(column * cellWidth + 2, row * cellHeight + 2, cellWidth - 4, cellHeight - 4);
            p.fillRect(cell, colour);
            p.setPen(Qt::darkGray);
            // An outline drawn with a one-pixel pen reaches one pixel beyond the rectangle's size,
            // so it is shrunk to stay on the filled cell.
            p.drawRect(cell.adjusted(0, 0, -1, -1));
        }
    }
    return picture;
}

// A small window frame, with the cross-hair while it waits to be picked up.
QPixmap crossHairPicture(bool withCrossHair) {
    QPixmap picture(32, 32);
    picture.fill(QColor(240, 240, 240));
    QPainter p(&picture);
    p.setPen(QColor(60, 60, 60));
    p.drawRect(3, 3, 25, 25);
    p.fillRect(4, 4, 24, 4, QColor(70, 110, 180));
    if (withCrossHair) {
        p.setPen(QPen(Qt::black, 1));
        p.drawLine(16, 11, 16, 25);
        p.drawLine(9, 18, 23, 18);
        p.drawEllipse(QPoint(16, 18), 4, 4);
    }
    return picture;
}

}  // namespace

ColorPickingWindow::ColorPickingWindow(QWidget* parent) : QWidget(parent) {
    m_时钟1.setObjectName(QStringLiteral("时钟1"));
}

// The pointers are copied but not owned, so the controls must live as long as they are used here.
// The palettes are drawn for the sizes the controls have at this moment.
void ColorPickingWindow::preparePicking(const Controls& controls) {
    m_controls = controls;
    m_controls.pickButton->setPictures(crossHairPicture(true), crossHairPicture(false));
    m_controls.spectrum->setPixmap(spectrumPicture(m_controls.spectrum->size()));
    m_controls.basicColours->setPixmap(basicColoursPicture(m_controls.basicColours->size()));
    // Without this a child widget does not paint its palette's Window colour, and the swatch would
    // not show what DisplayColour sets.
    m_controls.swatch->setAutoFillBackground(true);
    m_controls.share->setAddress(Addresses::of(QStringLiteral("colorTool.share")));
}

QColor ColorPickingWindow::currentColour() const {
    // Before the first DisplayColour this is just the palette's background colour, not a picked
    // one.
    return m_controls.swatch->palette().color(QPalette::Window);
}

void ColorPickingWindow::StartEyedropper() {
    m_时钟1.start(samplingPeriodMs);
    m_controls.pickButton->showPressed(true);
    // Lets pending events, such as a repaint of the pressed button, run before the mouse is
    // captured.
    QCoreApplication::processEvents();
    // The release must reach the button wherever the pointer is then.
    BrowserGrab::captureMouse(m_controls.pickButton);
}

void ColorPickingWindow::StopEyedropper() {
    BrowserGrab::releaseMouse();
    m_controls.pickButton->showPressed(false);
    m_时钟1.stop();
}

void ColorPickingWindow::SampleScreenColor() {
    const QColor colour = ScreenPixel::colorUnderCursor();
    // With no readable pixel the last colour stays on show.
    if (!colour.isValid()) return;
    DisplayColour(colour.red(), colour.green(), colour.blue());
}

void ColorPickingWindow::ShowChosenColour(quint32 color) {
    // Red sits in the lowest byte, unlike in a QRgb: 0xFF8040 gives red 64, green 128, blue 255.
    // The top byte is ignored.
    DisplayColour(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

void ColorPickingWindow::DisplayColour(int red, int green, int blue) {
    m_controls.red->setText(QString::number(red));
    m_controls.green->setText(QString::number(green));
    m_controls.blue->setText(QString::number(blue));
    QPalette palette = m_controls.swatch->palette();
    palette.setColor(QPalette::Window, QColor(red, green, blue));
    m_controls.swatch->setPalette(palette);
    m_controls.rgb->setText(QStringLiteral("RGB(%1,%2,%3)").arg(red).arg(green).arg(blue));
    // The same byte order as ShowChosenColour takes, so channels must be within 0..255 or they
    // spill into the next one. Red 255, green 128, blue 0 gives 255 + 32768 = 33023.
    const quint32 value = quint32(red) + quint32(green) * 256 + quint32(blue) * 65536;
    m_controls.decimal->setText(QString::number(value));
    m_controls.hex->setText(ColorToWebHex(value));
}

void ColorPickingWindow::CopyColourValue(QLineEdit* box, bool tell) {
    // An empty message stands for a silent copy.
    copyCodeAndTell(box->text(), tell ? QStringLiteral("颜色值已经复制到剪切板") : QString());
}
