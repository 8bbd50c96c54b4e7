#include "tools/BrowserDomObject.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <cmath>
#include <vector>

namespace {
// Runs one operation on a registered object of the page; objects handed back are registered
// under a number the program keeps. Arguments arrive as JSON, so no text can change the script.
// It is defined once per showing of a page, in a script world of the program's own: the page
// shares the document with it but none of its variables, so the page's scripts can neither
// see nor change nor delete what the program keeps.
const char bridgeScript[] = R"JS(
window.__vantreloBridge = function (op, id, name, args, token) {
  // The token tells this page's objects from those of a page shown before under the same numbers.
  var R = window.__vantreloDom ||
      (window.__vantreloDom = {next: 1, objects: {}, token: Math.random().toString(36).slice(2) + Date.now()});
  function register(v) { var k = R.next++; R.objects[k] = v; return k; }
  function wrap(v) {
    if (v === undefined || v === null) return {t: 'n'};
    var type = typeof v;
    if (type === 'object' || type === 'function') return {t: 'r', id: register(v), token: R.token};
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
    function insert(fragment) {
      range.deleteContents();
      var last = fragment.lastChild;
      range.insertNode(fragment);
      if (last) range.setStartAfter(last);
      range.collapse(true);
    }
    return {
      get htmlText() { var d = doc.createElement('div'); d.appendChild(range.cloneContents()); return d.innerHTML; },
      get text() { return range.toString(); },
      pasteHTML: function (markup) { insert(range.createContextualFragment(String(markup))); },
      // Markup from the clipboard goes through the sanitiser and arrives as nodes, never as
      // markup parsed again; what a shop module never holds goes whole, content and all.
      pasteInert: function (markup) {
        var fragment = DOMPurify.sanitize(String(markup), {RETURN_DOM_FRAGMENT: true, ADD_ATTR: ['target'],
          FORBID_TAGS: ['template', 'noscript', 'use', 'animate', 'animatecolor', 'animatemotion',
                        'animatetransform', 'set', 'discard']});
        insert(doc.importNode(fragment, true));
      },
      execCommand: function (word, ui, value) { return command(doc, word, value, range); }
    };
  }
  // An image input's picture as an img, only when the page holds it loaded: an img given
  // the same address finds it in the page's memory at once; one it would have to fetch is
  // let go before it starts.
  function inputPicture(input) {
    var probe = new Image();
    probe.src = input.src;
    if (probe.complete && probe.naturalWidth) return probe;
    probe.removeAttribute('src');
    return null;
  }
  // The old browser's control range: copying hands back the picture of its first element
  // (a PNG data address, or the picture's own address when the page may not read it), for
  // the program to put on the clipboard. A picture that has not finished loading gives nothing.
  function controlRange(doc) {
    var items = [];
    return {
      add: function (e) { if (e) items.push(e); },
      get length() { return items.length; },
      execCommand: function (word) {
        var e = items[0];
        if (String(word).toLowerCase() !== 'copy' || !e) return false;
        if (e.localName === 'input' && String(e.type).toLowerCase() === 'image') e = inputPicture(e);
        if (!e || e.localName === 'input' || (e.localName === 'img' && !(e.complete && e.naturalWidth))) return false;
        var w = e.naturalWidth || e.width || e.offsetWidth, h = e.naturalHeight || e.height || e.offsetHeight;
        try {
          var c = doc.createElement('canvas');
          c.width = w; c.height = h;
          c.getContext('2d').drawImage(e, 0, 0, w, h);
          return c.toDataURL('image/png');
        } catch (x) {
          // A picture is fetched again only from where it was loaded.
          return e.localName === 'img' ? e.currentSrc : false;
        }
      }
    };
  }
  // A member's value; the old browser's members Chromium lacks are made up here.
  function member(obj, name) {
    var lower = name.toLowerCase();
    if (lower === 'all' && obj.getElementsByTagName) return obj.getElementsByTagName('*');
    if (lower === 'parentwindow' && 'defaultView' in obj) return obj.defaultView;
    var key = findKey(obj, name);
    if (!(name in obj) && key === null) {
      if (obj.nodeType === 9) {
        if (lower === 'frames') return obj.defaultView;
        if (lower === 'selection') return {createRange: function () { return textRange(obj); }};
        if (lower === 'protocol') return obj.location.protocol;
        if (lower === 'urlunencoded') { try { return decodeURI(obj.URL); } catch (x) { return obj.URL; } }
      }
      if (lower === 'document' && obj.nodeType) return obj.ownerDocument;
      if (lower === 'cells' && obj.rows) {
        var cells = [];
        for (var r = 0; r < obj.rows.length; r++)
          for (var c = 0; c < obj.rows[r].cells.length; c++) cells.push(obj.rows[r].cells[c]);
        return cells;
      }
    }
    return key === null ? undefined : obj[key];
  }
  // A value as the program reads it as text: objects and nothing read as the empty text.
  function asText(v) {
    if (v === undefined || v === null || typeof v === 'object' || typeof v === 'function') return '';
    if (typeof v === 'number' && Math.floor(v) === v && Math.abs(v) < 1e15) return v.toFixed(0);
    return String(v);
  }
  function held(ref) { return ref && ref[1] === R.token ? R.objects[ref[0]] : undefined; }
  if (op === 'document') return wrap(document);
  // A family of held elements searched in one call: the 1-based position of the first one one
  // of whose members reads as the text, else 0.
  if (op === 'find') {
    var refs = args[0], names = args[1], wanted = String(args[2]);
    for (var p = 0; p < refs.length; p++) {
      var e = held(refs[p]);
      for (var m = 0; m < names.length; m++) {
        var read = '';
        if (e !== undefined && e !== null) try { read = asText(member(e, names[m])); } catch (x) {}
        if (read === wanted) return {t: 'v', v: p + 1};
      }
    }
    return {t: 'v', v: 0};
  }
  if (op === 'release') {
    if (token === R.token) for (var i = 0; i < args.length; i++) delete R.objects[args[i]];
    return {t: 'n'};
  }
  if (token !== R.token) return {t: 'n'};
  var obj = R.objects[id];
  if (obj === undefined || obj === null) return {t: 'n'};
  // The document's elements, registered in one call: every input with its type text, then
  // for each tag name the elements of that name, each in document order.
  if (op === 'index') {
    var all = obj.body ? obj.body.getElementsByTagName('*') : null;
    if (!all) return {t: 'n'};
    var out = {t: 'x', token: R.token, inputs: [], types: [], tags: []}, tags = args[0].map(function (t) { return String(t).toLowerCase(); });
    for (var g = 0; g < tags.length; g++) out.tags.push([]);
    for (var n = 0; n < all.length; n++) {
      var el = all[n], tag = el.tagName ? el.tagName.toLowerCase() : '';
      if (tag === 'input') { out.inputs.push(register(el)); out.types.push(asText(el.type)); }
      for (var g2 = 0; g2 < tags.length; g2++) if (tags[g2] === tag) out.tags[g2].push(register(el));
    }
    return out;
  }
  var lower = name.toLowerCase();
  args = (args || []).map(unwrap);
  try {
    if (op === 'get') return wrap(member(obj, name));
    if (op === 'put' && lower === 'url' && obj.nodeType === 9) { obj.location.assign(String(args[0])); return {t: 'v', v: true}; }
    if (op === 'call') {
      if (lower === 'tags' && typeof obj.length === 'number' && !obj.nodeType) {
        var tag = String(args[0]).toLowerCase();
        return wrap(Array.prototype.filter.call(obj, function (e) { return e.tagName && e.tagName.toLowerCase() === tag; }));
      }
      if (lower === 'item' && args.length === 0 && typeof obj.length === 'number') return wrap(obj[0]);
      if (lower === 'item' && typeof obj.item !== 'function') return wrap(obj[args[0]]);
      if (lower === 'execscript' && obj.eval) {
        // Only script the page can run: another language (VBScript) runs nothing. The script is
        // the page's: it runs in the page's own world, as a script element does.
        if (args.length > 1 && !/^(j|java|ecma)script$/i.test(String(args[1]))) return {t: 'n'};
        // Evaluated globally, so its declarations become the page's; a value comes back
        // through the element.
        var d = obj.document, s = d.createElement('script');
        s.text = '(function (me) { try { me.setAttribute("data-v", JSON.stringify({v: (0, eval)(' +
            JSON.stringify(String(args[0])) + ')})); } catch (e) {} })(document.currentScript);';
        (d.head || d.documentElement).appendChild(s);
        s.remove();
        var answer = s.getAttribute('data-v');
        return answer ? wrap(JSON.parse(answer).v) : {t: 'n'};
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
    if (op === 'call') return wrap(obj[key].apply(obj, args));
  } catch (e) {}
  return {t: 'n'};
};
)JS";

// The program's own script world; the page's scripts run in the main world.
constexpr quint32 bridgeWorld = QWebEngineScript::ApplicationWorld;

// DOMPurify, as the build embedded it.
const QString& sanitiserScript() {
    static const QString script = [] {
        QFile file(QStringLiteral(":/bridge/purify.min.js"));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) + u'\n' : QString();
    }();
    return script;
}

// The bridge called with its arguments, written as JSON; when the page shown has no bridge yet
// the answer asks for it, and the call goes again with the bridge defined first.
QString bridgeCall(const QJsonArray& arguments, bool define) {
    const QString call =
        QStringLiteral("__vantreloBridge(") +
        QString::fromUtf8(QJsonDocument(arguments).toJson(QJsonDocument::Compact)).mid(1).chopped(1) + u')';
    if (define) return sanitiserScript() + QString::fromLatin1(bridgeScript) + call;
    return QStringLiteral("window.__vantreloBridge ? ") + call + QStringLiteral(" : {t: 'define'}");
}

int& callTimeout() {
    static int ms = 5000;
    return ms;
}

// Set on a page while an answer it owes is overdue: its calls are queued behind that one and
// could not be answered sooner, so they give nothing at once and an operation waits only once.
const char stalledProperty[] = "vantreloStalled";

QVariant answerOf(QWebEnginePage* page, const QString& script) {
    if (page->property(stalledProperty).toBool()) return {};
    struct Answer {
        QVariant value;
        bool done = false;
    };
    auto answer = std::make_shared<Answer>();
    QEventLoop loop;
    QPointer<QEventLoop> waiting(&loop);
    QPointer<QWebEnginePage> owner(page);
    page->runJavaScript(script, bridgeWorld, [answer, waiting, owner](const QVariant& result) {
        answer->value = result;
        answer->done = true;
        if (waiting) waiting->quit();
        if (owner) owner->setProperty(stalledProperty, QVariant());
    });
    if (!answer->done) {
        QTimer::singleShot(callTimeout(), &loop, &QEventLoop::quit);
        QObject::connect(page, &QObject::destroyed, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    if (!answer->done && owner && !owner->property(stalledProperty).toBool()) {
        owner->setProperty(stalledProperty, true);
        // A page whose renderer ended never sends the late answer, and the document a new
        // load brings is not the one that was busy.
        const auto unmark = [owner] {
            if (owner) owner->setProperty(stalledProperty, QVariant());
        };
        QObject::connect(owner, &QWebEnginePage::renderProcessTerminated, owner, unmark,
                         Qt::SingleShotConnection);
        QObject::connect(owner, &QWebEnginePage::loadStarted, owner, unmark, Qt::SingleShotConnection);
    }
    return answer->value;
}

QVariant bridgeAnswer(QWebEnginePage* page, const QJsonArray& arguments) {
    const QVariant first = answerOf(page, bridgeCall(arguments, false));
    if (first.toMap().value(QStringLiteral("t")).toString() != QStringLiteral("define")) return first;
    return answerOf(page, bridgeCall(arguments, true));
}

// The token of the page's document as its last answer gave it, so that a write to an object
// of a page shown before is known for one without asking; a new load forgets it.
const char tokenProperty[] = "vantreloShownToken";

void noteShownToken(QWebEnginePage* page, const QString& token) {
    if (!page || page->property(tokenProperty).toString() == token) return;
    if (!page->property(tokenProperty).isValid())
        QObject::connect(page, &QWebEnginePage::loadStarted, page,
                         [page] { page->setProperty(tokenProperty, QString()); });
    page->setProperty(tokenProperty, token);
}

// Letting go of objects is gathered and sent once the current work is done: a list of
// thousands of elements goes in one call, not one per element.
struct PendingReleases {
    QPointer<QWebEnginePage> page;
    QString token;
    QJsonArray ids;
};
std::vector<PendingReleases>& pendingReleases() {
    static std::vector<PendingReleases> pending;
    return pending;
}

void sendReleases() {
    std::vector<PendingReleases> pending;
    pending.swap(pendingReleases());
    for (const PendingReleases& p : pending)
        if (p.page)
            p.page->runJavaScript(
                bridgeCall({QStringLiteral("release"), 0, QString(), p.ids, p.token}, false), bridgeWorld);
}

}  // namespace

int BrowserDomObject::callTimeoutMs() { return callTimeout(); }
void BrowserDomObject::setCallTimeoutMs(int milliseconds) { callTimeout() = milliseconds; }

BrowserDomObject::Ref::~Ref() {
    if (!page || !QCoreApplication::instance()) return;
    auto& pending = pendingReleases();
    if (pending.empty()) QTimer::singleShot(0, QCoreApplication::instance(), &sendReleases);
    if (pending.empty() || pending.back().page != page || pending.back().token != token)
        pending.push_back({page, token, {}});
    pending.back().ids.append(id);
}

QJsonArray BrowserDomObject::encoded(QWebEnginePage* page, const QVariantList& arguments) {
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
    return args;
}

QVariant BrowserDomObject::runIn(QWebEnginePage* page, int id, const QString& token, const QString& operation,
                                 const QString& member, const QVariantList& arguments) {
    if (!page) return {};
    return bridgeAnswer(page, {operation, id, member, encoded(page, arguments), token});
}

bool BrowserDomObject::post(const QString& operation, const QString& member,
                            const QVariantList& arguments) const {
    if (isEmpty()) return false;
    QWebEnginePage* page = m_ref->page;
    const QString shown = page->property(tokenProperty).toString();
    if (!shown.isEmpty() && shown != m_ref->token) return false;
    page->runJavaScript(
        bridgeCall({operation, m_ref->id, member, encoded(page, arguments), m_ref->token}, false),
        bridgeWorld);
    return true;
}

BrowserDomObject BrowserDomObject::held(QWebEnginePage* page, int id, const QString& token) {
    BrowserDomObject object;
    object.m_ref = std::make_shared<Ref>();
    object.m_ref->page = page;
    object.m_ref->id = id;
    object.m_ref->token = token;
    return object;
}

BrowserDomObject::Index BrowserDomObject::indexElements(const QStringList& tagNames) const {
    if (isEmpty()) return {};
    QWebEnginePage* page = m_ref->page;
    const QVariantMap result =
        runIn(page, m_ref->id, m_ref->token, QStringLiteral("index"), QString(), {tagNames}).toMap();
    if (result.value(QStringLiteral("t")).toString() != QStringLiteral("x")) return {};
    const QString token = result.value(QStringLiteral("token")).toString();
    noteShownToken(page, token);
    Index index;
    const QVariantList inputs = result.value(QStringLiteral("inputs")).toList();
    const QVariantList types = result.value(QStringLiteral("types")).toList();
    for (qsizetype i = 0; i < inputs.size() && i < types.size(); ++i)
        index.inputs.append({held(page, inputs[i].toInt(), token), types[i].toString()});
    for (const QVariant& group : result.value(QStringLiteral("tags")).toList()) {
        QList<BrowserDomObject> elements;
        for (const QVariant& id : group.toList()) elements.append(held(page, id.toInt(), token));
        index.tags.append(elements);
    }
    return index;
}

int BrowserDomObject::findFirst(const QList<BrowserDomObject>& objects, const QStringList& members,
                                const QString& text) {
    // One call for each run of objects of the same page; an object whose page is gone reads
    // every member as the empty text.
    for (qsizetype start = 0; start < objects.size();) {
        QWebEnginePage* page = objects[start].page();
        if (!page) {
            if (text.isEmpty() && !members.isEmpty()) return int(start) + 1;
            ++start;
            continue;
        }
        qsizetype end = start;
        QJsonArray refs;
        for (; end < objects.size() && objects[end].page() == page; ++end)
            refs.append(QJsonArray{objects[end].m_ref->id, objects[end].m_ref->token});
        const QVariant found =
            bridgeAnswer(page, {QStringLiteral("find"), 0, QString(),
                                QJsonArray{refs, QJsonArray::fromStringList(members), text}, QString()});
        if (const int position = found.toMap().value(QStringLiteral("v")).toInt(); position > 0)
            return int(start) + position;
        start = end;
    }
    return 0;
}

QVariant BrowserDomObject::run(const QString& operation, const QString& member,
                               const QVariantList& arguments) const {
    if (isEmpty()) return {};
    QWebEnginePage* page = m_ref->page;
    const QVariantMap result = runIn(page, m_ref->id, m_ref->token, operation, member, arguments).toMap();
    const QString type = result.value(QStringLiteral("t")).toString();
    if (type == QStringLiteral("v")) return result.value(QStringLiteral("v"));
    if (type == QStringLiteral("r")) {
        const QString token = result.value(QStringLiteral("token")).toString();
        noteShownToken(page, token);
        return QVariant::fromValue(held(page, result.value(QStringLiteral("id")).toInt(), token));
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
    return post(QStringLiteral("put"), member, {value});
}

bool BrowserDomObject::send(const QString& member, const QVariantList& arguments) const {
    return post(QStringLiteral("call"), member, arguments);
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
