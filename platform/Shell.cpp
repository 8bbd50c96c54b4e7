#include "platform/Shell.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

#include "platform/net/WebAddress.h"

namespace Shell {
namespace {
Recorder& recorder() {
    static Recorder r;
    return r;
}
QString& givenFolder() {
    static QString folder;
    return folder;
}
}  // namespace

bool openUrl(const QString& address) {
    const std::optional<QUrl> url = WebAddress::parse(address);
    if (!url) return false;
    if (recorder().openUrl)
        recorder().openUrl(*url);
    else
        QDesktopServices::openUrl(*url);
    return true;
}

bool startProgram(const QString& program, const QStringList& arguments) {
    if (recorder().startProgram) return recorder().startProgram(program, arguments);
    return QProcess::startDetached(program, arguments);
}

QString programFolder() {
    return givenFolder().isEmpty() ? QCoreApplication::applicationDirPath() : givenFolder();
}

void setProgramFolder(const QString& folder) { givenFolder() = folder; }

void setRecorder(Recorder r) { recorder() = std::move(r); }
}  // namespace Shell
