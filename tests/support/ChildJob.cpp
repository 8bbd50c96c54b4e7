/*
 * Starts the running executable again with a marker and a job name on its command line, and in the
 * new process turns those arguments back into a call of the registered function. Both sides depend
 * on one argument order: marker, name, optional user switch, then the job's own arguments. The
 * parent learns the result from the exit code, where two reserved values tell a job that was not
 * run from one that ended.
 */
#include "ChildJob.h"

#include <QCoreApplication>
#include <QMap>
#include <QProcess>

#include "SystemFixtures.h"

namespace ChildJob {
namespace {
const char jobFlag[] = "--child-job";
const char nobodyFlag[] = "--as-nobody";
enum Reserved { NoSuchJob = 125, CannotChangeUser = 126 };

// Built on first use, so add() works from initializers in other source files, whatever order they
// run in.
QMap<QString, Job>& jobs() {
    static QMap<QString, Job> all;
    return all;
}
}  // namespace

bool add(const QString& name, Job job) {
    jobs().insert(name, job);
    return true;
}

Outcome run(const QString& name, const QStringList& arguments, User user, int timeoutMs) {
    QStringList line{QString::fromLatin1(jobFlag), name};
    // Root reads every file, so the job needs another user; anyone else is stopped already.
    if (user == User::Nobody && SystemFixtures::runsAsRoot()) line << QString::fromLatin1(nobodyFlag);
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QCoreApplication::applicationFilePath(), line + arguments);
    Outcome out;
    if (!child.waitForStarted(timeoutMs)) {
        out.error = QStringLiteral("the job did not start: %1").arg(child.errorString());
        return out;
    }
    if (!child.waitForFinished(timeoutMs)) {
        child.kill();
        // Waits for the killed child to be gone before its QProcess is destroyed.
        child.waitForFinished();
        out.error = QStringLiteral("the job did not end within %1 ms").arg(timeoutMs);
        return out;
    }
    if (child.exitStatus() != QProcess::NormalExit) {
        out.error = QStringLiteral("the job crashed");
        return out;
    }
    out.exitCode = child.exitCode();
    if (out.exitCode == NoSuchJob)
        out.error = QStringLiteral("no job %1").arg(name);
    else if (out.exitCode == CannotChangeUser)
        out.status = Outcome::NoOtherUser;
    else
        out.status = Outcome::Ended;
    return out;
}

int doRequested(int argc, char** argv) {
    if (argc < 3 || qstrcmp(argv[1], jobFlag) != 0) return -1;
    // With `--child-job read --as-nobody a` after the program name, first becomes 4 and the job
    // gets only `a`.
    int first = 3;
    if (argc > 3 && qstrcmp(argv[3], nobodyFlag) == 0) {
        if (!SystemFixtures::becomeNobody()) return CannotChangeUser;
        ++first;
    }
    // An unknown name yields a null pointer, reported below as NoSuchJob.
    const Job job = jobs().value(QString::fromLocal8Bit(argv[2]));
    if (!job) return NoSuchJob;
    QCoreApplication app(argc, argv);
    QStringList arguments;
    for (int i = first; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    return job(arguments);
}

}  // namespace ChildJob
