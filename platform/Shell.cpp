/*
 * Hands web addresses to the desktop's browser and starts detached programs, unless a hook for
 * that action is set. Both functions consult one process-wide Recorder and test their own hook, so
 * one action can be recorded while the other stays real.
 */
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

bool openUrl(const QString& address) {
    QString text = address.trimmed();
    if (text.startsWith(QLatin1String("//"))) text.prepend(QLatin1String("https:"));
    const QUrl url(text);
    const QString scheme = url.scheme();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) ||
        url.host().isEmpty())
        return false;
    if (recorder().openUrl)
        recorder().openUrl(text);
    else
        QDesktopServices::openUrl(url);
    // True means the address was accepted; whether a browser really opened is not reported.
    return true;
}

bool startProgram(const QString& program, const QStringList& arguments) {
    if (recorder().startProgram) return recorder().startProgram(program, arguments);
    return QProcess::startDetached(program, arguments);
}

QString programFolder() { return QCoreApplication::applicationDirPath(); }

void setRecorder(Recorder r) { recorder() = std::move(r); }
}  // namespace Shell
