#include "tools/DocumentBridge.h"

#include <QFile>
#include <QWebEnginePage>
#include <QWebEngineScriptCollection>

namespace {

const char installedProperty[] = "vantreloBridge";

QString resourceText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// DOMPurify first: the bridge's paste uses it.
const QString& source() {
    static const QString text = resourceText(QStringLiteral(":/bridge/purify.min.js")) + u'\n' +
                                resourceText(QStringLiteral(":/bridge/bridge.js"));
    return text;
}

}  // namespace

namespace DocumentBridge {

void addTo(QWebEnginePage* page) {
    page->setProperty(installedProperty, true);
    QWebEngineScript script;
    script.setName(QStringLiteral("vantrelo-bridge"));
    script.setSourceCode(source());
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(world);
    script.setRunsOnSubFrames(false);
    page->scripts().insert(script);
}

void install(QWebEnginePage* page) {
    if (!page || page->property(installedProperty).toBool()) return;
    addTo(page);
    // Calls to one world run in order, so the calls after this one find the bridge.
    page->runJavaScript(source(), world);
}

}  // namespace DocumentBridge
