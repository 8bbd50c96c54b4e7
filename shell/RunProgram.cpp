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
    auto* translator = new QTranslator(qApp);
    const QString name = QStringLiteral("qtbase_zh_CN");
    // Debian's Qt keeps them with the library; a deployed program beside itself.
    if (translator->load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        translator->load(name, QCoreApplication::applicationDirPath() + QStringLiteral("/translations")))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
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
