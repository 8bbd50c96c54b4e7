#include "platform/controls/CodeBox.h"

#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

namespace {
// How many characters of the text make the one position of the document at `i`: a CR LF
// is one paragraph break there; any other character, a lone CR or LF too, is one position.
qsizetype lengthAt(const QString& text, qsizetype i) {
    return text.at(i) == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n' ? 2 : 1;
}
}  // namespace

CodeBox::CodeBox(QWidget* parent) : QPlainTextEdit(parent) {
    connect(document(), &QTextDocument::contentsChange, this, &CodeBox::takeEdit);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_setting) emit textEdited();
    });
}

void CodeBox::takeEdit(int position, int removed, int added) {
    if (m_setting) return;
    QTextDocument* doc = document();
    if (m_stale) {
        // The document did not show the text, so what it shows now is all there is.
        m_stale = false;
        m_text = doc->toRawText().replace(QChar::ParagraphSeparator, QLatin1String("\r\n"));
        return;
    }
    qsizetype i = 0;
    int at = 0;
    const auto skipTo = [&](int target) {
        for (; at < target && i < m_text.size(); ++at) i += lengthAt(m_text, i);
    };
    skipTo(position);
    const qsizetype from = i;
    skipTo(position + removed);
    const qsizetype to = i;
    // Line breaks come as paragraph separators, everything else as it stands.
    QTextCursor edited(doc);
    edited.setPosition(position);
    edited.setPosition(std::min(position + added, doc->characterCount() - 1), QTextCursor::KeepAnchor);
    const QString inserted = edited.selectedText().replace(QChar::ParagraphSeparator, QLatin1String("\r\n"));
    m_text.replace(from, to - from, inserted);
    // Taking out what stood between a lone CR and a lone LF must not make them one line end.
    if (inserted.isEmpty() && from > 0 && from < m_text.size() && m_text.at(from - 1) == u'\r' &&
        m_text.at(from) == u'\n')
        m_text.insert(from, u'\r');
}

void CodeBox::setText(const QString& text) {
    m_text = text;
    if (!isVisible()) return writeUnseen();
    m_setting = true;
    m_stale = false;
    setPlainText(text);
    m_setting = false;
}

void CodeBox::appendText(const QString& more) {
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
