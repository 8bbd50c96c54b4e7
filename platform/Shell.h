#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

// Opening addresses in the default browser and starting programs.
namespace Shell {

// Opens a web address in the default browser and returns at once. Addresses come from
// fetched pages and boxes, so only what WebAddress::parse takes is handed on, and nothing
// with a user name or password in it ("https://item.example@other.example/" shows one host
// and opens another). Anything else opens nothing: false.
bool openUrl(const QString& address);
// Starts a program by file name; false when it could not be started.
bool startProgram(const QString& program, const QStringList& arguments = {});
// The folder the program's own file lies in.
QString programFolder();
// Tests give each suite a folder of its own, as suites that run at once would share the
// build's; empty: the program's own again.
void setProgramFolder(const QString& folder);

// Tests record what would be opened or started instead.
struct Recorder {
    std::function<void(const QUrl&)> openUrl;  // gets the address as it would be opened
    std::function<bool(const QString&, const QStringList&)> startProgram;
};
void setRecorder(Recorder recorder);

}  // namespace Shell
