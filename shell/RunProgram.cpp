#include "shell/RunProgram.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "platform/WebEngineSetup.h"
#include "shell/Globals.h"
#include "shell/Skins.h"
#include "shell/WindowIds.h"
#include "shell/WindowRegistry.h"

void LoadQtTranslations() {
    // Qt's own texts: its dialogs and buttons, and the web views' menus.
    for (const char* name : {"qtbase_zh_CN", "qtwebengine_zh_CN"}) {
        auto* translator = new QTranslator(qApp);
        // Debian's Qt keeps them with the library; a deployed program beside itself.
        if (translator->load(QLatin1String(name), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
            translator->load(QLatin1String(name),
                             QCoreApplication::applicationDirPath() + QStringLiteral("/translations")))
            QCoreApplication::installTranslator(translator);
        else
            delete translator;
    }
}

int RunProgram(int argc, char** argv) {
    prepareWebEngine();
    QApplication app(argc, argv);
    LoadQtTranslations();

    CreateGlobals();
    // Runs once, when the application object goes: after the loop, before the process exits.
    qAddPostRoutine(ReleaseGlobals);
    LoadSkinLibrary();

    openWindow(WindowId::StartWindow);

    const int result = app.exec();
    WindowRegistry::instance().closeAll();
    return result;
}
