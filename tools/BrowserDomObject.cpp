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
(function (op, id, name, args, token) {
  // The token tells this page's objects from those of a page shown before under the same numbers.
  var R = window.__vantreloDom ||
      (window.__vantreloDom = {next: 1, objects: {}, token: Math.random().toString(36).slice(2) + Date.now()});
  function wrap(v) {
    if (v === undefined || v === null) return {t: 'n'};
    var type = typeof v;
    if (type === 'object' || type === 'function') { var k = R.next++; R.objects[k] = v; return {t: 'r', id: k, token: R.token}; }
    return {t: 'v', v: v};
  }
  function unwrap(a) {
    if (!a || typeof a !== 'object' || !a.$ref) return a;
    return a.token === R.token ? R.objects[a.$ref] : undefined;
  }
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
  // Words of the old browser's editing commands that Chromium lacks: the elements they insert.
  var inserts = {insertbutton: '<button></button>', insertfieldset: '<fieldset></fieldset>',
    insertiframe: '<iframe></iframe>', insertinputbutton: '<input type="button">',
    insertinputcheckbox: '<input type="checkbox">', insertinputfileupload: '<input type="file">',
    insertinputhidden: '<input type="hidden">', insertinputimage: '<input type="image">',
    insertinputpassword: '<input type="password">', insertinputradio: '<input type="radio">',
    insertinputreset: '<input type="reset">', insertinputsubmit: '<input type="submit">',
    insertinputtext: '<input type="text">', insertmarquee: '<marquee></marquee>',
    insertselectdropdown: '<select></select>', insertselectlistbox: '<select multiple></select>',
    inserttextarea: '<textarea></textarea>'};
  // One editing or document command; range: the selection it works on (none: the current one).
  // That browser edited any page, Chromium only editable ones, so a page that is not in edit
  // mode is made editable for the one command.
  function command(doc, word, value, range) {
    var w = String(word).toLowerCase(), win = doc.defaultView;
    if (w === 'editmode') { doc.designMode = 'on'; return true; }
    if (w === 'dirrtl' || w === 'dirltr') { doc.dir = w.slice(3); return true; }
    if (w === 'print') { win.print(); return true; }
    var sel = win.getSelection();
    if (range) { sel.removeAllRanges(); sel.addRange(range); }
    if (w === 'unselect') { sel.removeAllRanges(); return true; }
    if (w === 'selectall' || w === 'copy') return doc.execCommand(w, false, value);
    var lift = doc.designMode !== 'on';
    if (lift) {
      var saved = sel.rangeCount ? sel.getRangeAt(0).cloneRange() : null;
      doc.designMode = 'on';
      if (saved) { sel.removeAllRanges(); sel.addRange(saved); }
    }
    try {
      if (inserts[w]) return doc.execCommand('insertHTML', false, inserts[w]);
      return doc.execCommand(w, false, value);
    } finally { if (lift) doc.designMode = 'off'; }
  }
  // The old browser's text range over the selection, taken when it is made.
  function textRange(doc) {
    var sel = doc.defaultView.getSelection(), range;
    if (sel.rangeCount) range = sel.getRangeAt(0).cloneRange();
    else { range = doc.createRange(); if (doc.body) range.setStart(doc.body, 0); }
    return {
      get htmlText() { var d = doc.createElement('div'); d.appendChild(range.cloneContents()); return d.innerHTML; },
      get text() { return range.toString(); },
      pasteHTML: function (markup) {
        range.deleteContents();
        var fragment = range.createContextualFragment(String(markup)), last = fragment.lastChild;
        range.insertNode(fragment);
        if (last) range.setStartAfter(last);
        range.collapse(true);
      },
      execCommand: function (word, ui, value) { return command(doc, word, value, range); }
    };
  }
  // The old browser's control range: copying hands back the picture of its first element
  // (a PNG data address, or the picture's own address when the page may not read it), for
  // the program to put on the clipboard.
  function controlRange(doc) {
    var items = [];
    return {
      add: function (e) { if (e) items.push(e); },
      get length() { return items.length; },
      execCommand: function (word) {
        var e = items[0];
        if (String(word).toLowerCase() !== 'copy' || !e) return false;
        var w = e.naturalWidth || e.width || e.offsetWidth, h = e.naturalHeight || e.height || e.offsetHeight;
        try {
          var c = doc.createElement('canvas');
          c.width = w; c.height = h;
          c.getContext('2d').drawImage(e, 0, 0, w, h);
          return c.toDataURL('image/png');
        } catch (x) { return e.currentSrc || e.src || false; }
      }
    };
  }
  if (op === 'document') return wrap(document);
  if (token !== R.token) return {t: 'n'};
  if (op === 'release') { delete R.objects[id]; return {t: 'n'}; }
  var obj = R.objects[id];
  if (obj === undefined || obj === null) return {t: 'n'};
  var lower = name.toLowerCase();
  args = (args || []).map(unwrap);
  try {
    if (op === 'get') {
      if (lower === 'all' && obj.getElementsByTagName) return wrap(obj.getElementsByTagName('*'));
      if (lower === 'parentwindow' && 'defaultView' in obj) return wrap(obj.defaultView);
      if (!(name in obj) && findKey(obj, name) === null) {
        if (obj.nodeType === 9) {
          if (lower === 'frames') return wrap(obj.defaultView);
          if (lower === 'selection') return wrap({createRange: function () { return textRange(obj); }});
          if (lower === 'protocol') return wrap(obj.location.protocol);
          if (lower === 'urlunencoded') { try { return wrap(decodeURI(obj.URL)); } catch (x) { return wrap(obj.URL); } }
        }
        if (lower === 'document' && obj.nodeType) return wrap(obj.ownerDocument);
        if (lower === 'cells' && obj.rows) {
          var cells = [];
          for (var r = 0; r < obj.rows.length; r++)
            for (var c = 0; c < obj.rows[r].cells.length; c++) cells.push(obj.rows[r].cells[c]);
          return wrap(cells);
        }
      }
    }
    if (op === 'put' && lower === 'url' && obj.nodeType === 9) { obj.location.assign(String(args[0])); return {t: 'v', v: true}; }
    if (op === 'call') {
      if (lower === 'tags' && typeof obj.length === 'number' && !obj.nodeType) {
        var tag = String(args[0]).toLowerCase();
        return wrap(Array.prototype.filter.call(obj, function (e) { return e.tagName && e.tagName.toLowerCase() === tag; }));
      }
      if (lower === 'item' && args.length === 0 && typeof obj.length === 'number') return wrap(obj[0]);
      if (lower === 'item' && typeof obj.item !== 'function') return wrap(obj[args[0]]);
      if (lower === 'execscript' && obj.eval) {
        // Only script the page can run: another language (VBScript) runs nothing.
        if (args.length > 1 && !/^(j|java|ecma)script$/i.test(String(args[1]))) return {t: 'n'};
        return wrap(obj.eval(String(args[0])));
      }
      if (lower === 'execcommand' && obj.nodeType === 9) return wrap(command(obj, args[0], args[2], null));
      if (lower === 'createcontrolrange' && obj.nodeType === 1 && !obj.createControlRange)
        return wrap(controlRange(obj.ownerDocument));
      if (lower === 'fireevent' && obj.dispatchEvent && !obj.fireEvent) {
        var type = String(args[0]).replace(/^on/i, '');
        return wrap(obj.dispatchEvent(new Event(type, {bubbles: true, cancelable: true})));
      }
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

// The bridge called with its arguments, written as JSON.
QString bridgeCall(const QJsonArray& arguments) {
    return QString::fromLatin1(bridgeScript) + u'(' +
           QString::fromUtf8(QJsonDocument(arguments).toJson(QJsonDocument::Compact)).mid(1).chopped(1) +
           u')';
}

}  // namespace

BrowserDomObject::Ref::~Ref() {
    if (page)
        page->runJavaScript(bridgeCall({QStringLiteral("release"), id, QString(), QJsonArray(), token}),
                            QWebEngineScript::MainWorld);
}

QVariant BrowserDomObject::runIn(QWebEnginePage* page, int id, const QString& token, const QString& operation,
                                 const QString& member, const QVariantList& arguments) {
    if (!page) return {};
    QJsonArray args;
    for (const QVariant& a : arguments) {
        if (a.userType() == qMetaTypeId<BrowserDomObject>()) {
            const auto object = a.value<BrowserDomObject>();
            if (!object.isEmpty() && object.page() == page)
                args.append(QJsonObject{{QStringLiteral("$ref"), object.m_ref->id},
                                        {QStringLiteral("token"), object.m_ref->token}});
            else
                args.append(QJsonValue());
        } else {
            args.append(QJsonValue::fromVariant(a));
        }
    }
    const QString script = bridgeCall({operation, id, member, args, token});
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
    const QVariantMap result = runIn(page, m_ref->id, m_ref->token, operation, member, arguments).toMap();
    const QString type = result.value(QStringLiteral("t")).toString();
    if (type == QStringLiteral("v")) return result.value(QStringLiteral("v"));
    if (type == QStringLiteral("r")) {
        BrowserDomObject object;
        object.m_ref = std::make_shared<Ref>();
        object.m_ref->page = page;
        object.m_ref->id = result.value(QStringLiteral("id")).toInt();
        object.m_ref->token = result.value(QStringLiteral("token")).toString();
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
