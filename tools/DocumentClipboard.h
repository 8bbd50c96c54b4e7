#pragma once

#include <QImage>
#include <QString>

// Pictures and page markup on the clipboard, for the browser document's copy and paste
// (the shared clipboard service carries plain text only).
namespace DocumentClipboard {
bool setImage(const QImage& image);
// A null image when the clipboard holds no picture.
QImage image();
// Markup with its plain text, as a browser copies a selection.
bool setHtml(const QString& html, const QString& text);
// The markup on the clipboard; else its plain text made markup; else the empty text.
QString html();
}  // namespace DocumentClipboard
