#include "tools/BrowserDomObject.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>
#include <QTimer>
#include <QWebEnginePage>
#include <cmath>
#include <vector>

#include "tools/DocumentBridge.h"

namespace {
int& callTimeout() {
    // In milliseconds. It is read when a wait starts, so a change applies to later waits and not
    // to one already running.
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
    page->runJavaScript(script, DocumentBridge::world, [answer, waiting, owner](const QVariant& result) {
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
    const QString script = DocumentBridge::callScript(arguments);
    const QVariant answer = answerOf(page, script);
    if (!DocumentBridge::isMissing(answer)) return answer;
    // A document can come without the bridge: a page's first one, before it has loaded
    // anything, or one a new renderer made after the last one ended.
    DocumentBridge::addToDocument(page);
    return answerOf(page, script);
}

// The token of the page's document as its last answer gave it, so that a write to an object
// of a page shown before is known for one without asking; a new load forgets it. The tokens
// shown when a load started are kept apart: their objects take no more writes, also while
// the earlier page still answers until the new one comes. When the load has ended the page is
// asked which document it shows: a load that left the page (a download, an answer without a
// page, a refused or stopped navigation) gives its objects their writes back.
const char tokenProperty[] = "vantreloShownToken";
const char retiredProperty[] = "vantreloRetiredTokens";
const char loadsProperty[] = "vantreloLoadsStarted";
const char askedProperty[] = "vantreloAskedAfterLoad";  // the loads started when the page was asked

void noteShownToken(QWebEnginePage* page, const QString& token);

QString shownTokenScript() {
    return DocumentBridge::callScript({QStringLiteral("token"), 0, QString(), QJsonArray(), QString()});
}

// The page's answer to which document it shows, asked when the count of loads was loads; one
// that comes after another load has started tells nothing. No answer in time leaves the
// question open.
void takeShownToken(QWebEnginePage* page, int loads, const QVariant& answer) {
    if (!answer.isValid() || page->property(askedProperty) != QVariant(loads)) return;
    page->setProperty(askedProperty, QVariant());
    if (const QString token = answer.toMap().value(QStringLiteral("v")).toString(); !token.isEmpty())
        noteShownToken(page, token);
}

void watchLoads(QWebEnginePage* page) {
    QObject::connect(page, &QWebEnginePage::loadStarted, page, [page] {
        const QString shown = page->property(tokenProperty).toString();
        QStringList retired = page->property(retiredProperty).toStringList();
        if (!shown.isEmpty() && !retired.contains(shown))
            page->setProperty(retiredProperty, retired << shown);
        page->setProperty(tokenProperty, QString());
        page->setProperty(loadsProperty, page->property(loadsProperty).toInt() + 1);
        page->setProperty(askedProperty, QVariant());
    });
    QObject::connect(page, &QWebEnginePage::loadFinished, page, [page] {
        if (!page->property(tokenProperty).toString().isEmpty() ||
            page->property(retiredProperty).toStringList().isEmpty())
            return;
        const int loads = page->property(loadsProperty).toInt();
        page->setProperty(askedProperty, loads);
        page->runJavaScript(shownTokenScript(), DocumentBridge::world,
                            [owner = QPointer<QWebEnginePage>(page), loads](const QVariant& answer) {
                                if (owner) takeShownToken(owner, loads, answer);
                            });
    });
}

void noteShownToken(QWebEnginePage* page, const QString& token) {
    if (!page) return;
    if (QStringList retired = page->property(retiredProperty).toStringList(); retired.contains(token)) {
        if (page->isLoading()) return;
        retired.removeAll(token);
        page->setProperty(retiredProperty, retired);
    }
    if (page->property(tokenProperty).toString() == token) return;
    if (!page->property(tokenProperty).isValid()) watchLoads(page);
    page->setProperty(tokenProperty, token);
}

// Whether a write to an object of this token could reach the page's document; false when the
// page is gone.
bool mayWrite(const QPointer<QWebEnginePage>& page, const QString& token) {
    const auto retired = [&page, &token] {
        return page->property(retiredProperty).toStringList().contains(token);
    };
    // A load has ended and the page's answer to which document it shows has not come yet.
    if (page->property(tokenProperty).toString().isEmpty() && retired())
        if (const QVariant loads = page->property(askedProperty); loads.isValid()) {
            const QVariant answer = answerOf(page, shownTokenScript());
            if (!page) return false;
            takeShownToken(page, loads.toInt(), answer);
        }
    const QString shown = page->property(tokenProperty).toString();
    return shown.isEmpty() ? !retired() : shown == token;
}

// Letting go of objects is gathered and sent once the current work is done: a list of
// thousands of elements goes in one call, not one per element.
struct PendingReleases {
    // Watched, because the page can be deleted between the queueing of a number and the sending of
    // the batch.
    QPointer<QWebEnginePage> page;
    // The page compares this with its own token before deleting. Numbering starts at 1 again for
    // each showing, so number 7 of a page left behind must not remove number 7 of the page shown
    // now.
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
                DocumentBridge::callScript({QStringLiteral("release"), 0, QString(), p.ids, p.token}),
                DocumentBridge::world);
}

}  // namespace

int BrowserDomObject::callTimeoutMs() { return callTimeout(); }
void BrowserDomObject::setCallTimeoutMs(int milliseconds) { callTimeout() = milliseconds; }

// Runs when the last BrowserDomObject sharing the reference goes. It only queues the number and
// does not wait for the page, so letting go of an object never enters an event loop. Refs are
// shared by pointer and must not be copied: the copy's destructor would release a number the
// original still uses.
BrowserDomObject::Ref::~Ref() {
    // With the page its table is gone too, and without an application object there is no event
    // loop left to send the batch from.
    if (!page || !QCoreApplication::instance()) return;
    auto& pending = pendingReleases();
    // Has to come before the push below: the empty list is the sign that no timer is pending. The
    // timer may also fire inside the loop of a waiting call.
    if (pending.empty()) QTimer::singleShot(0, QCoreApplication::instance(), &sendReleases);
    // Only the last batch is compared, which keeps this cheap for long lists. Numbers from pages
    // A, A, B, A make three batches, of two, one and one; that costs an extra script but releases
    // the same objects.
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
    const QPointer<QWebEnginePage> page = m_ref->page;
    if (!mayWrite(page, m_ref->token)) return false;
    page->runJavaScript(
        DocumentBridge::callScript({operation, m_ref->id, member, encoded(page, arguments), m_ref->token}),
        DocumentBridge::world);
    return true;
}

// Takes over a number the page has registered, so each number may be wrapped only once; its Ref
// releases it at the end. Two numbers for the same element give references that compare unequal,
// since == compares the shared pointer and not the element.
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

// Goes through the list from the front and returns at the first match, so an earlier object wins
// whichever page it is on. Joining only neighbours of the same page into one call is what keeps
// that order.
int BrowserDomObject::findFirst(const QList<BrowserDomObject>& objects, const QStringList& members,
                                const QString& text) {
    // One call for each run of objects of the same page; an object whose page is gone reads
    // every member as the empty text.
    for (qsizetype start = 0; start < objects.size();) {
        QWebEnginePage* page = objects[start].page();
        if (!page) {
            // With no members to read nothing can match, not even the empty text; the page's own
            // search behaves the same way.
            if (text.isEmpty() && !members.isEmpty()) return int(start) + 1;
            ++start;
            continue;
        }
        qsizetype end = start;
        QJsonArray refs;
        // The object at start passes the test, so end moves at least one place and the outer loop
        // cannot stand still. An equal page, not null here, also means that m_ref is set.
        for (; end < objects.size() && objects[end].page() == page; ++end)
            refs.append(QJsonArray{objects[end].m_ref->id, objects[end].m_ref->token});
        // Each reference carries its own token, and the bridge handles this operation before its
        // general token check. An object from an earlier showing therefore reads as empty text
        // without spoiling the search of the others; the outer number and token are not looked at.
        const QVariant found =
            bridgeAnswer(page, {QStringLiteral("find"), 0, QString(),
                                QJsonArray{refs, QJsonArray::fromStringList(members), text}, QString()});
        // The position counts within this run. With three objects on one page and then three on
        // another, a match on the second of the latter gives 3 + 2 = 5. A timeout reads as 0, so
        // the search goes on with the next run.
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
    DocumentBridge::install(page);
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

// A method without a return value, a missing method and one that throws all give an invalid
// QVariant, so the result is no proof that the call took place.
QVariant BrowserDomObject::call(const QString& member, const QVariantList& arguments) const {
    return run(QStringLiteral("call"), member, arguments);
}

// Each access registers the object anew, so object("body") == object("body") is false even though
// both mean the same element.
BrowserDomObject BrowserDomObject::object(const QString& member) const { return fromVariant(get(member)); }

BrowserDomObject BrowserDomObject::callObject(const QString& member, const QVariantList& arguments) const {
    return fromVariant(call(member, arguments));
}

// Follows the same rules as asText in the bridge script. The two must be changed together, or
// findFirst would match texts that differ from what this returns.
QString BrowserDomObject::text(const QString& member) const {
    const QVariant value = get(member);
    if (!value.isValid() || value.userType() == qMetaTypeId<BrowserDomObject>()) return {};
    if (value.typeId() == QMetaType::Double) {
        const double d = value.toDouble();
        // Whole numbers are written without fraction or exponent: 3.0 reads as "3" and 1250000.0
        // as "1250000", while 2.5 goes on to toString(). The bound keeps infinity and values too
        // large for qint64 out of the cast, and NaN fails the comparison.
        if (d == std::floor(d) && std::abs(d) < 1e15) return QString::number(qint64(d));
    }
    return value.toString();
}

// Anything that is not a reference gives an empty one, on which further calls return nothing.
// Chains such as object("a").text("b") therefore need no check in between.
BrowserDomObject BrowserDomObject::fromVariant(const QVariant& value) {
    return value.userType() == qMetaTypeId<BrowserDomObject>() ? value.value<BrowserDomObject>()
                                                               : BrowserDomObject();
}
