#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Opening addresses in the default browser and starting programs.
namespace Shell {

// Opens the address in the default browser and returns at once.
void openUrl(const QString& address);
// Starts a program by file name; false when it could not be started.
bool startProgram(const QString& program, const QStringList& arguments = {});
// The folder the program's own file lies in.
QString programFolder();

// Tests record what would be opened or started instead.
struct Recorder {
    std::function<void(const QString&)> openUrl;
    std::function<bool(const QString&, const QStringList&)> startProgram;
};
void setRecorder(Recorder recorder);

}  // namespace Shell
