#pragma once

#include <QString>

class QWidget;

// Puts generated code on the clipboard and, only when the clipboard took it, shows the
// window's message (OK button, no title). Returns whether the clipboard took it.
bool copyCodeAndTell(const QString& code, const QString& message);
