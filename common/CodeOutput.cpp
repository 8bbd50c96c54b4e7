/*
 * Two early returns stand before the message, so a shown message means non-empty code reached the
 * clipboard.
 */
#include "common/CodeOutput.h"

#include "platform/Clipboard.h"
#include "platform/MessageBox.h"

bool copyCodeAndTell(const QString& code, const QString& message) {
    if (code.isEmpty()) return false;
    if (!Clipboard::setText(code)) return false;
    if (!message.isEmpty()) MessageBox::show(message);
    return true;
}
