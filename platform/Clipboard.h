#pragma once

#include <QString>

// Clipboard text. setText reports whether the clipboard holds the text afterwards.
namespace Clipboard {
bool setText(const QString& text);
QString text();
// Tests make the clipboard refuse writes to see what a window does then.
void setRefusing(bool refusing);
}  // namespace Clipboard
