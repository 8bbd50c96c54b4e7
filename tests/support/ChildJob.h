#pragma once

#include <QString>
#include <QStringList>

// Work a test must see done in a process of its own (as another user, say): the suite's
// executable is started again with the job's name, and its main() then does that job alone.
// No fork of a process that runs Qt's threads.
namespace ChildJob {

// The job's exit code: 0 when all went as it should; 125 and above are taken here.
using Job = int (*)(const QStringList& arguments);

// Names a job; call at namespace scope: `const bool added = ChildJob::add("name", &job);`
bool add(const QString& name, Job job);

// Nobody: the user "nobody", whom the mode bits stop, in place of root; as this user otherwise.
enum class User { This, Nobody };

struct Outcome {
    enum Status { Ended, NoOtherUser, Failed };
    Status status = Failed;
    int exitCode = -1;
    QString error;  // why it Failed
};

// Runs the job in a new process of this executable; waits at most timeoutMs for it to end.
Outcome run(const QString& name, const QStringList& arguments, User user = User::This, int timeoutMs = 20000);

// For the start of main(): the exit code of the job the process was started for, once done;
// -1 when it was started for none.
int doRequested(int argc, char** argv);

}  // namespace ChildJob
