#include "tools/BrowserDomObject.h"

#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <cmath>

namespace {
// Runs one operation on a registered object of the page; objects handed back are registered
// under a number the program keeps. Arguments arrive as JSON, so no text can change the script.
const char bridgeScript[] = R"JS(
(function (op, id, name, args) {
  var R = window.__vantreloDom || (window.__vantreloDom = {next: 1, objects: {}});
  function wrap(v) {
    if (v === undefined || v === null) return {t: 'n'};
    var type = typeof v;
    if (type === 'object' || type === 'function') { var k = R.next++; R.objects[k] = v; return {t: 'r', id: k}; }
    return {t: 'v', v: v};
  }
  function unwrap(a) { return (a && typeof a === 'object' && a.$ref) ? R.objects[a.$ref] : a; }
  function findKey(obj, name) {
    if (name in obj) return name;
    var lower = name.toLowerCase();
    for (var o = obj; o; o = Object.getPrototypeOf(o)) {
      var keys = Object.getOwnPropertyNames(o);
      for (var i = 0; i < keys.length; i++) if (keys[i].toLowerCase() === lower) return keys[i];
    }
    for (var k in obj) if (k.toLowerCase() === lower) return k;
    return null;
  }
  if (op === 'document') return wrap(document);
  if (op === 'release') { delete R.objects[id]; return {t: 'n'}; }
  var obj = R.objects[id];
  if (obj === undefined || obj === null) return {t: 'n'};
  var lower = name.toLowerCase();
  args = (args || []).map(unwrap);
  try {
    if (op === 'get') {
      if (lower === 'all' && obj.getElementsByTagName) return wrap(obj.getElementsByTagName('*'));
      if (lower === 'parentwindow' && 'defaultView' in obj) return wrap(obj.defaultView);
    }
    if (op === 'call') {
      if (lower === 'tags' && typeof obj.length === 'number' && !obj.nodeType) {
        var tag = String(args[0]).toLowerCase();
        return wrap(Array.prototype.filter.call(obj, function (e) { return e.tagName && e.tagName.toLowerCase() === tag; }));
      }
      if (lower === 'item' && typeof obj.item !== 'function') return wrap(obj[args[0]]);
      if (lower === 'execscript' && obj.eval) return wrap(obj.eval(String(args[0])));
      if (lower === 'navigate' && obj.location && !obj.nodeType) { obj.location.assign(String(args[0])); return {t: 'n'}; }
    }
    var key = findKey(obj, name);
    if (op === 'put') { obj[key === null ? name : key] = args[0]; return {t: 'v', v: true}; }
    if (key === null) return {t: 'n'};
    if (op === 'get') return wrap(obj[key]);
    if (op === 'call') return wrap(obj[key].apply(obj, args));
  } catch (e) {}
  return {t: 'n'};
})
)JS";

}  // namespace

BrowserDomObject::Ref::~Ref() {
    if (page)
        page->runJavaScript(
            QString::fromLatin1(bridgeScript) + QStringLiteral("('release', %1, '', [])").arg(id),
            QWebEngineScript::MainWorld);
}

QVariant BrowserDomObject::runIn(QWebEnginePage* page, int id, const QString& operation,
                                 const QString& member, const QVariantList& arguments) {
    if (!page) return {};
    QJsonArray args;
    for (const QVariant& a : arguments) {
        if (a.userType() == qMetaTypeId<BrowserDomObject>()) {
            const auto object = a.value<BrowserDomObject>();
            if (!object.isEmpty() && object.page() == page)
                args.append(QJsonObject{{QStringLiteral("$ref"), object.m_ref->id}});
            else
                args.append(QJsonValue());
        } else {
            args.append(QJsonValue::fromVariant(a));
        }
    }
    const QString script =
        QString::fromLatin1(bridgeScript) + u'(' +
        QString::fromUtf8(
            QJsonDocument(QJsonArray{operation, id, member, args}).toJson(QJsonDocument::Compact))
            .mid(1)
            .chopped(1) +
        u')';
    struct Answer {
        QVariant value;
        bool done = false;
    };
    auto answer = std::make_shared<Answer>();
    QEventLoop loop;
    QPointer<QEventLoop> waiting(&loop);
    page->runJavaScript(script, QWebEngineScript::MainWorld, [answer, waiting](const QVariant& result) {
        answer->value = result;
        answer->done = true;
        if (waiting) waiting->quit();
    });
    if (!answer->done) {
        QTimer::singleShot(callTimeoutMs, &loop, &QEventLoop::quit);
        QObject::connect(page, &QObject::destroyed, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    return answer->value;
}

QVariant BrowserDomObject::run(const QString& operation, const QString& member,
                               const QVariantList& arguments) const {
    if (isEmpty()) return {};
    QWebEnginePage* page = m_ref->page;
    const QVariantMap result = runIn(page, m_ref->id, operation, member, arguments).toMap();
    const QString type = result.value(QStringLiteral("t")).toString();
    if (type == QStringLiteral("v")) return result.value(QStringLiteral("v"));
    if (type == QStringLiteral("r")) {
        BrowserDomObject object;
        object.m_ref = std::make_shared<Ref>();
        object.m_ref->page = page;
        object.m_ref->id = result.value(QStringLiteral("id")).toInt();
        return QVariant::fromValue(object);
    }
    return {};
}

BrowserDomObject BrowserDomObject::documentOf(QWebEnginePage* page) {
    if (!page) return {};
    BrowserDomObject root;
    root.m_ref = std::make_shared<Ref>();
    root.m_ref->page = page;
    root.m_ref->id = 0;
    const QVariant document = root.run(QStringLiteral("document"), QString(), {});
    root.m_ref->page = nullptr;  // nothing to let go for the stand-in
    return fromVariant(document);
}

QVariant BrowserDomObject::get(const QString& member) const { return run(QStringLiteral("get"), member, {}); }

bool BrowserDomObject::put(const QString& member, const QVariant& value) const {
    return run(QStringLiteral("put"), member, {value}).toBool();
}

QVariant BrowserDomObject::call(const QString& member, const QVariantList& arguments) const {
    return run(QStringLiteral("call"), member, arguments);
}

BrowserDomObject BrowserDomObject::object(const QString& member) const { return fromVariant(get(member)); }

BrowserDomObject BrowserDomObject::callObject(const QString& member, const QVariantList& arguments) const {
    return fromVariant(call(member, arguments));
}

QString BrowserDomObject::text(const QString& member) const {
    const QVariant value = get(member);
    if (!value.isValid() || value.userType() == qMetaTypeId<BrowserDomObject>()) return {};
    if (value.typeId() == QMetaType::Double) {
        const double d = value.toDouble();
        if (d == std::floor(d) && std::abs(d) < 1e15) return QString::number(qint64(d));
    }
    return value.toString();
}

BrowserDomObject BrowserDomObject::fromVariant(const QVariant& value) {
    return value.userType() == qMetaTypeId<BrowserDomObject>() ? value.value<BrowserDomObject>()
                                                               : BrowserDomObject();
}
