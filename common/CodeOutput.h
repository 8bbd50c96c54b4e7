#pragma once

#include <QString>

class QWidget;

// Puts generated code on the clipboard and, only when the clipboard took it, shows the
// window's message (OK button, no title). Returns whether the clipboard took it. Empty
// code is nothing to copy: the clipboard keeps what the seller had on it and no message
// is shown.
bool copyCodeAndTell(const QString& code, const QString& message);
