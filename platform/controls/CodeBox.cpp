#include "platform/controls/CodeBox.h"

#include <QScrollBar>

CodeBox::CodeBox(QWidget* parent) : QPlainTextEdit(parent) {
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (m_setting) return;
        m_userEdited = true;
        emit textEdited();
    });
}

QString CodeBox::text() const {
    if (!m_userEdited) return m_text;
    QString t = toPlainText();
    t.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return t;
}

void CodeBox::setText(const QString& text) {
    m_setting = true;
    m_text = text;
    m_userEdited = false;
    setPlainText(text);
    m_setting = false;
}

void CodeBox::appendText(const QString& more) {
    const QString all = text() + more;
    const int scroll = verticalScrollBar()->value();
    setText(all);
    verticalScrollBar()->setValue(scroll);
}
