#pragma once

#include "common/Piece.h"

// The generate step of the fragment-assembly windows: the clipboard is emptied, the
// output box emptied, the pieces joined in order and appended to it, the output box's
// text put on the clipboard and, only when that succeeded, the message shown.
// Returns whether the clipboard took the code.
bool assembleFragments(QWidget* output, const QList<Piece>& pieces, const QString& message);
