/*
 * Reads and writes the text of a widget whatever its kind, and converts such text to numbers and
 * back. Reading and writing each walk a chain of casts in which the first match wins; appending
 * works in place for code boxes and plain text edits and otherwise reads, joins and writes. The
 * number functions build on one parser, with the integer form truncating and clamping its result.
 * A null widget reads as empty text, counts as 0 and ignores writes.
 */
#include "common/BoxText.h"

#include "platform/controls/CodeBox.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextEdit>

#include <cmath>
#include <limits>

namespace BoxText {

QString get(const QWidget* box) {
    if (auto* c = qobject_cast<const CodeBox*>(box)) return c->text();
    if (auto* e = qobject_cast<const QLineEdit*>(box)) return e->text();
    if (auto* e = qobject_cast<const QPlainTextEdit*>(box)) return e->toPlainText();
    if (auto* e = qobject_cast<const QTextEdit*>(box)) return e->toPlainText();
    if (auto* c = qobject_cast<const QComboBox*>(box)) return c->currentText();
    if (auto* l = qobject_cast<const QLabel*>(box)) return l->text();
    if (auto* b = qobject_cast<const QAbstractButton*>(box)) return b->text();
    if (auto* g = qobject_cast<const QGroupBox*>(box)) return g->title();
    return box ? box->windowTitle() : QString();
}

void set(QWidget* box, const QString& text) {
    if (auto* c = qobject_cast<CodeBox*>(box)) return c->setText(text);
    if (auto* e = qobject_cast<QLineEdit*>(box)) return e->setText(text);
    if (auto* e = qobject_cast<QPlainTextEdit*>(box)) return e->setPlainText(text);
    if (auto* e = qobject_cast<QTextEdit*>(box)) return e->setPlainText(text);
    if (auto* c = qobject_cast<QComboBox*>(box)) {
        if (c->isEditable()) return c->setEditText(text);
        // A fixed list can only show its own entries, so text that matches none of them leaves the
        // current choice as it is.
        const int i = c->findText(text);
        if (i >= 0) c->setCurrentIndex(i);
        return;
    }
    if (auto* l = qobject_cast<QLabel*>(box)) return l->setText(text);
    if (auto* b = qobject_cast<QAbstractButton*>(box)) return b->setText(text);
    if (auto* g = qobject_cast<QGroupBox*>(box)) return g->setTitle(text);
    if (box) box->setWindowTitle(text);
}

void append(QWidget* box, const QString& text) {
    if (auto* c = qobject_cast<CodeBox*>(box)) return c->appendText(text);
    if (auto* e = qobject_cast<QPlainTextEdit*>(box)) {
        // insertPlainText at the end keeps the text exactly; appendPlainText would add a line break.
        QTextCursor c(e->document());
        c.movePosition(QTextCursor::End);
        c.insertText(text);
        return;
    }
    set(box, get(box) + text);
}

}  // namespace BoxText

double boxNumber(const QString& text) {
    // Takes the number at the start and ignores what follows: "12.5元" gives 12.5, " -.5x" gives
    // -0.5 and "1e5" gives 1, as exponents are not read. Text without a leading number gives 0.
    static const QRegularExpression leading(QStringLiteral("^\\s*([+-]?(?:\\d+(?:\\.\\d*)?|\\.\\d+))"));
    const auto m = leading.match(text);
    if (!m.hasMatch()) return 0;
    bool ok = false;
    const double v = m.captured(1).toDouble(&ok);
    return ok && std::isfinite(v) ? v : 0;
}

double boxNumber(const QWidget* box) { return boxNumber(BoxText::get(box)); }

qint64 boxInteger(const QString& text) {
    const double v = std::trunc(boxNumber(text));
    // As a double, the largest qint64 rounds up to 2^63, which no longer fits the type. The test
    // therefore has to include equality and come before the cast, which is undefined for values
    // out of range.
    if (v >= double(std::numeric_limits<qint64>::max())) return std::numeric_limits<qint64>::max();
    if (v <= double(std::numeric_limits<qint64>::min())) return std::numeric_limits<qint64>::min();
    return qint64(v);
}

qint64 boxInteger(const QWidget* box) { return boxInteger(BoxText::get(box)); }

QString numberText(double value) {
    if (!std::isfinite(value)) return QStringLiteral("0");
    // Whole values skip the general format, which keeps a decimal point or exponent out of them.
    if (value == std::trunc(value) && std::fabs(value) < 1e15) return QString::number(qint64(value));
    // Fifteen significant digits hide binary rounding, so 0.1 + 0.2 reads 0.3.
    QString s = QString::number(value, 'g', 15);
    if (s.contains(QLatin1Char('e'))) {
        // Exponent form is rewritten as plain decimals: 0.00001 becomes "0.000010000000000" and is
        // trimmed to "0.00001". The decimal point stops the trimming, so 1e15 keeps the zeros in
        // front of it.
        s = QString::number(value, 'f', 15);
        while (s.endsWith(QLatin1Char('0'))) s.chop(1);
        if (s.endsWith(QLatin1Char('.'))) s.chop(1);
    }
    return s;
}
