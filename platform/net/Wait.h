#pragma once

#include <QString>
#include <QtGlobal>

class QWidget;

// The one wait of the program's blocking reads: the handler that asked gets its answer on the
// line that asked, while the event loop runs on. Network events, timers, painting, moving and
// resizing go on; clicks and keys on the program's windows are dropped, so no handler runs in
// the middle of a read, except in a window that opened during the wait (a message box, a
// page's alert()), which gets all its input.
// A read or run still going after about a second shows a progress window over the window
// that waits, with 取消. 取消, Esc and the progress window's close end the read at once. The
// window system's close of the waiting window ends it too: the window hides at once and
// closes once its handler is back from the read or run, so it is never deleted under it.
//
// The window that waits is the run's window, else the window that took the input that started
// the handler (the active window when no input did).
namespace Wait {

// One read, on the stack of the handler that asked. Outside a Run it is an action of its own.
class Read {
public:
    // `what` is shown while the read takes long: the page's host.
    explicit Read(const QString& what);
    ~Read();
    Read(const Read&) = delete;
    Read& operator=(const Read&) = delete;

    // The action was ended before this read: fail it at once.
    bool ended() const;
    // Runs the event loop until finish(); false when the read was ended first (or the program
    // is quitting): the caller drops its transfer.
    bool exec();
    void finish();

    struct Frame;

private:
    Frame* m;
};

// A window's run of many reads: one action, ended as a whole by 取消 or a close; the progress
// window counts "第 n / N 个".
class Run {
public:
    Run(QWidget* window, qsizetype total);
    ~Run();
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    // The n-th read of the run (from 1) comes next.
    void step(qsizetype n);
    // 取消 or a close ended the run: every further read of it fails at once.
    bool ended() const;

    struct Action;

private:
    Action* m;
};

// True while a message of the handler now running belongs to a window that was closed
// during its read: the message-box stand-in then shows nothing.
bool windowClosed(const QWidget* parent = nullptr);
// A handler of this window, or of a window it owns, is waiting: its deletion is left to the wait.
bool holds(const QWidget* window);

}  // namespace Wait
