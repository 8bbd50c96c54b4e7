#pragma once

#include <QPlainTextEdit>

// A multi-line text box whose text() is the text as the program set it and the user edited
// it: CR LF, a lone CR or LF, a no-break space and U+2028 stay as they are, also after the
// user has typed elsewhere in the box (a plain text edit turns every line end into LF and
// a no-break space into a space). Line breaks the user types or pastes become CR LF, as
// the marketplace's editor and the generated code expect. Use it for every multi-line box:
// templates, fragments, page texts, output boxes.
//
// The text lives in a string; the box lays it out only while it can be seen, so writes to
// hidden working boxes that hold whole pages or modules cost no layout. Every program
// write still sends textChanged once, seen or not.
class CodeBox : public QPlainTextEdit {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textEdited USER true)

public:
    explicit CodeBox(QWidget* parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString& text);
    void appendText(const QString& text);

signals:
    // The user changed the text (not the program).
    void textEdited();

protected:
    bool event(QEvent* event) override;

private:
    // Brings the shown document up to the text, without telling anyone: nothing changed.
    void layOut();
    // A program write while the box cannot be seen: only the string changes.
    void writeUnseen();
    // Carries an edit of the shown document over to the text.
    void takeEdit(int position, int removed, int added);

    QString m_text;
    bool m_setting = false;
    bool m_stale = false;  // the document does not show m_text
};
