/*
 * Replaces the program's ways out to the user and the system with lambdas that record each request
 * in the object's lists and reply from queued answers. The lambdas capture this, so the destructor
 * clears the handlers while the lists still exist. Both reset() and the destructor close the
 * windows first and let settle() finish their deletion, because a window on its way out may still
 * use the handlers and globals.
 */
#include "TestEnvironment.h"

#include <QApplication>
#include <QCoreApplication>

#include "platform/Clipboard.h"
#include "platform/net/Http.h"
#include "platform/Shell.h"
#include "shell/Globals.h"
#include "shell/WindowRegistry.h"

TestEnvironment::TestEnvironment() : m_formerProgramFolder(Shell::programFolder()) {
    Shell::setProgramFolder(m_programFolder.path());
    CreateGlobals();
    // No test reaches a real host: addresses of the marketplace in default boxes stay unfetched.
    Http::setLoopbackOnly(true);
    MessageBox::setHandler([this](const MessageBox::Request& r) {
        messages << r;
        if (!answers.isEmpty()) return answers.takeFirst();
        return r.buttons == MessageBox::Buttons::YesNo ? int(MessageBox::Yes) : int(MessageBox::Ok);
    });
    Dialogs::setHandler([this](const Dialogs::Request& r) {
        dialogs << r;
        return dialogAnswers.isEmpty() ? QString() : dialogAnswers.takeFirst();
    });
    Shell::setRecorder({[this](const QUrl& u) { openedUrls << u.toString(); },
                        [this](const QString& p, const QStringList&) {
                            startedPrograms << p;
                            return startSucceeds;
                        }});
}

TestEnvironment::~TestEnvironment() {
    WindowRegistry::instance().closeAll();
    settle();
    MessageBox::setHandler({});
    Dialogs::setHandler({});
    Shell::setRecorder({});
    ReleaseGlobals();
    // Put back last, after the windows and globals that may have used the temporary folder are
    // gone.
    Shell::setProgramFolder(m_formerProgramFolder);
}

void TestEnvironment::reset() {
    WindowRegistry::instance().closeAll();
    settle();
    messages.clear();
    answers.clear();
    dialogAnswers.clear();
    dialogs.clear();
    openedUrls.clear();
    startedPrograms.clear();
    startSucceeds = true;
    Clipboard::setRefusing(false);
    Clipboard::setText(QString());
}

QStringList TestEnvironment::messageTexts() const {
    QStringList out;
    for (const auto& m : messages) out << m.text;
    return out;
}

void settle() {
    QCoreApplication::processEvents();
    // processEvents() alone can leave objects passed to deleteLater() alive, so their events are
    // sent here; the second pass handles what their destructors posted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}
