#include "tools/DocumentBridge.h"

#include <QFile>
#include <QJsonDocument>
#include <QVariantMap>
#include <QWebEnginePage>
#include <QWebEngineScriptCollection>

namespace {

const char installedProperty[] = "vantreloBridge";

QString resourceText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// One function holds DOMPurify and the bridge that pastes through it, so neither is ever a
// name on the window. DOMPurify's loader is handed a module of its own to put itself in: it
// looks for exports, module and define, names a page's elements and frames could answer to.
const QString& source() {
    static const QString text =
        QStringLiteral("(function () {\nvar DOMPurify = (function (module, exports, define) {\n") +
        resourceText(QStringLiteral(":/bridge/purify.min.js")) +
        QStringLiteral("\nreturn module.exports;\n})({}, {}, undefined);\n") +
        resourceText(QStringLiteral(":/bridge/bridge.js")) + QStringLiteral("\n})();\n");
    return text;
}

const QString missingAnswer = QStringLiteral("missing");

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
    addToDocument(page);
}

void addToDocument(QWebEnginePage* page) {
    // Calls to one world run in order, so the calls after this one find the bridge.
    page->runJavaScript(source(), world);
}

QString callScript(const QJsonArray& arguments) {
    return QStringLiteral("(window[Symbol.for('vantrelo.bridge')] || function () { return {t: '%1'}; })(")
               .arg(missingAnswer) +
           QString::fromUtf8(QJsonDocument(arguments).toJson(QJsonDocument::Compact)).mid(1).chopped(1) +
           u')';
}

bool isMissing(const QVariant& answer) {
    return answer.toMap().value(QStringLiteral("t")).toString() == missingAnswer;
}

}  // namespace DocumentBridge
