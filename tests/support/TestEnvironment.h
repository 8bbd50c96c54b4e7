#pragma once

#include <QList>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>

#include "platform/Dialogs.h"
#include "platform/MessageBox.h"

// What a test case needs around the windows: the globals, recorders in place of message
// boxes, dialogs, the browser and program starts, and a program folder of its own (for 1.ini).
// Make one per test object; call reset() in cleanup().
class TestEnvironment {
public:
    TestEnvironment();
    ~TestEnvironment();

    // Closes every window and forgets what was recorded.
    void reset();

    // Message boxes shown, in order; answers are taken from the queue (default: OK, or Yes
    // for a Yes/No question).
    QList<MessageBox::Request> messages;
    QList<int> answers;
    QStringList messageTexts() const;
    QString lastMessage() const { return messages.isEmpty() ? QString() : messages.last().text; }

    // Dialog answers in order (file or folder names, a colour as decimal text); empty: cancelled.
    QStringList dialogAnswers;
    QList<Dialogs::Request> dialogs;

    QStringList openedUrls;
    QStringList startedPrograms;
    bool startSucceeds = true;

private:
    QTemporaryDir m_programFolder;
    const QString m_formerProgramFolder;
};

// A child of a window by its control name, or null.
template <class T = QWidget>
T* control(const QWidget* window, const QString& name) {
    return window ? window->findChild<T*>(name) : nullptr;
}

// Runs pending events, then deletes what was closed.
void settle();
