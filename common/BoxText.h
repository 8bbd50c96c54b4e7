#pragma once

#include <QString>

class QWidget;

// The text of any box-like control (line and text edits, combo boxes, labels, buttons),
// read and written the one way every window uses.
namespace BoxText {
QString get(const QWidget* box);
void set(QWidget* box, const QString& text);
void append(QWidget* box, const QString& text);
}  // namespace BoxText

// Box numbers: a box reads as its leading decimal number (0 when there is none) and
// numbers are written back whole without a decimal point, else with up to 15
// significant digits.
double boxNumber(const QString& text);
double boxNumber(const QWidget* box);
// Truncated toward zero.
qint64 boxInteger(const QString& text);
qint64 boxInteger(const QWidget* box);
QString numberText(double value);
