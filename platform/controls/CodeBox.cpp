#include "platform/controls/CodeBox.h"

#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextCursor>

CodeBox::CodeBox(QWidget* parent) : QPlainTextEdit(parent) {
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (m_setting) return;
        m_userEdited = true;
        m_stale = false;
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
    m_text = text;
    m_userEdited = false;
    if (!isVisible()) return writeUnseen();
    m_setting = true;
    m_stale = false;
    setPlainText(text);
    m_setting = false;
}

void CodeBox::appendText(const QString& more) {
    if (m_userEdited) {
        m_text = text();
        m_userEdited = false;
    }
    // A CR LF split over two appends would show as two line breaks in the document.
    const bool splitsLineEnd = m_text.endsWith(QLatin1Char('\r')) && more.startsWith(QLatin1Char('\n'));
    m_text += more;
    if (!isVisible()) return writeUnseen();
    const int scroll = verticalScrollBar()->value();
    m_setting = true;
    if (m_stale || splitsLineEnd) {
        m_stale = false;
        setPlainText(m_text);
    } else if (more.isEmpty()) {
        emit textChanged();  // no edit of the document, but a write all the same
    } else {
        // Like setPlainText, a program write leaves nothing for the user to undo.
        const bool undo = document()->isUndoRedoEnabled();
        document()->setUndoRedoEnabled(false);
        QTextCursor end(document());
        end.movePosition(QTextCursor::End);
        end.insertText(more);
        document()->setUndoRedoEnabled(undo);
    }
    m_setting = false;
    verticalScrollBar()->setValue(scroll);
}

void CodeBox::writeUnseen() {
    m_setting = true;
    if (!m_stale) {
        m_stale = true;
        // The old layout would only hold memory until the box is next shown.
        if (!document()->isEmpty()) {
            const QSignalBlocker quiet(this);
            setPlainText(QString());
        }
    }
    emit textChanged();
    m_setting = false;
}

void CodeBox::layOut() {
    if (!m_stale) return;
    const QSignalBlocker quiet(this);
    m_setting = true;
    m_stale = false;
    setPlainText(m_text);
    m_setting = false;
}

bool CodeBox::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::Show:
        case QEvent::FocusIn:
        case QEvent::KeyPress:
        case QEvent::InputMethod:
        case QEvent::ShortcutOverride:
        case QEvent::MouseButtonPress:
        case QEvent::ContextMenu:
        case QEvent::DragEnter:
            layOut();
            break;
        default:
            break;
    }
    return QPlainTextEdit::event(event);
}
