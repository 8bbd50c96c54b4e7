#include "shell/RunProgram.h"

#include <QApplication>

#include "platform/WebEngineSetup.h"
#include "shell/Globals.h"
#include "shell/Skins.h"
#include "shell/WindowIds.h"
#include "shell/WindowRegistry.h"

int RunProgram(int argc, char** argv) {
    prepareWebEngine();
    QApplication app(argc, argv);

    CreateGlobals();
    // Runs once, when the application object goes: after the loop, before the process exits.
    qAddPostRoutine(ReleaseGlobals);
    LoadSkinLibrary();

    openWindow(WindowId::StartWindow);

    const int result = app.exec();
    WindowRegistry::instance().closeAll();
    return result;
}
