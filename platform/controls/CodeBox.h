#pragma once

#include <QPlainTextEdit>

// A multi-line text box that keeps its text exactly as set, CR LF and lone CR included
// (a plain text edit turns every line end into LF). Text the user types gets CR LF line
// ends, as the marketplace's editor and the generated code expect. Use it for every
// multi-line box: templates, fragments, page texts, output boxes.
//
// The text lives in a string; the box lays it out only while it can be seen, so working
// boxes that hold whole pages or modules cost no layout, and appending is amortised
// constant time. Every program write still sends textChanged once, seen or not.
class CodeBox : public QPlainTextEdit {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textEdited USER true)

public:
    explicit CodeBox(QWidget* parent = nullptr);

    QString text() const;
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

    QString m_text;
    bool m_setting = false;
    bool m_userEdited = false;
    bool m_stale = false;  // the document does not show m_text
};
