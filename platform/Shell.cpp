#include "platform/Shell.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

namespace Shell {
namespace {
Recorder& recorder() {
    static Recorder r;
    return r;
}
}  // namespace

void openUrl(const QString& address) {
    if (recorder().openUrl) return recorder().openUrl(address);
    QDesktopServices::openUrl(QUrl::fromUserInput(address));
}

bool startProgram(const QString& program, const QStringList& arguments) {
    if (recorder().startProgram) return recorder().startProgram(program, arguments);
    return QProcess::startDetached(program, arguments);
}

QString programFolder() { return QCoreApplication::applicationDirPath(); }

void setRecorder(Recorder r) { recorder() = std::move(r); }
}  // namespace Shell
