#pragma once

#include <QJsonArray>
#include <QString>
#include <QVariant>
#include <QWebEngineScript>

class QWebEnginePage;

// The page-side half of BrowserDomObject: the bridge script (resources/bridge/bridge.js) with the
// sanitiser it pastes through, run in the program's own script world of each document.
namespace DocumentBridge {

// The page's scripts run in the main world and cannot reach this one.
constexpr quint32 world = QWebEngineScript::ApplicationWorld;

// Puts the bridge into every document the page makes from now on, as it is made.
void addTo(QWebEnginePage* page);

// Gives a page the bridge: added to its scripts, and run once in the document it shows now when
// that was made before. A page that has it already is left as it is.
void install(QWebEnginePage* page);

// Runs the bridge in the document the page shows now; one that has it keeps its own.
void addToDocument(QWebEnginePage* page);

// The script that calls the bridge with the arguments. In a document without the bridge it
// calls nothing and answers what isMissing() tells.
QString callScript(const QJsonArray& arguments);
bool isMissing(const QVariant& answer);

}  // namespace DocumentBridge
