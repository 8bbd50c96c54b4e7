/*
 * Wraps the application clipboard and reads each write back, so the caller learns whether the text
 * arrived.
 */
#include "platform/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace Clipboard {
namespace {
// Stops writes only; text() still reads.
bool refusing = false;
}

bool setText(const QString& text) {
    if (refusing) return false;
    QClipboard* c = QGuiApplication::clipboard();
    if (!c) return false;
    c->setText(text);
    return c->text() == text;
}

QString text() {
    QClipboard* c = QGuiApplication::clipboard();
    return c ? c->text() : QString();
}

void setRefusing(bool r) { refusing = r; }
}  // namespace Clipboard
