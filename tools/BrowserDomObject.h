#pragma once

#include <QJsonArray>
#include <QList>
#include <QMetaType>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QWebEnginePage>
#include <memory>
#include <utility>

// A reference to one object of a web view's page (the document, an element, a collection,
// a window), reached by member name as the old browser's automation did: names resolve
// without regard to letter case, and that browser's members Chromium lacks ("all", "tags",
// "parentWindow", "execScript", "navigate", "item" on lists) map onto standard ones. Every
// call runs in the page, through the bridge (DocumentBridge) in a script world the page's own
// scripts cannot reach; a read waits for the answer in a local event loop. Copies share the
// reference; the page lets the object go (in one batch with the others let go at the same
// time) when the last copy does.
class BrowserDomObject {
public:
    BrowserDomObject() = default;
    // The document the page shows now; empty when there is no page.
    static BrowserDomObject documentOf(QWebEnginePage* page);

    bool isEmpty() const { return !m_ref || !m_ref->page; }
    QWebEnginePage* page() const { return m_ref ? m_ref->page.data() : nullptr; }

    // A value: text, number or truth value as such, an object as a BrowserDomObject, nothing
    // as an invalid QVariant. An empty reference or a missing member gives nothing.
    QVariant get(const QString& member) const;
    QVariant call(const QString& member, const QVariantList& arguments = {}) const;
    // Writes and calls that need no answer go without waiting and happen when the page gets
    // to them, also while it is busy. True when sent: false for an empty reference or one of
    // a page shown before, from the moment the next one starts loading. A load that ends and
    // leaves the page shown gives its objects their writes back; a write that comes before
    // the page has said which document it shows waits for that answer.
    bool put(const QString& member, const QVariant& value) const;
    bool send(const QString& member, const QVariantList& arguments = {}) const;

    // The same, taken as an object or as text.
    BrowserDomObject object(const QString& member) const;
    BrowserDomObject callObject(const QString& member, const QVariantList& arguments = {}) const;
    QString text(const QString& member) const;

    static BrowserDomObject fromVariant(const QVariant& value);
    bool operator==(const BrowserDomObject& other) const { return m_ref == other.m_ref; }

    // A document's elements in one call: each input with its "type" text, and for each tag
    // name (letter case ignored) the elements of that name, all in document order.
    struct Index {
        QList<std::pair<BrowserDomObject, QString>> inputs;
        QList<QList<BrowserDomObject>> tags;
    };
    Index indexElements(const QStringList& tagNames) const;
    // The 1-based position of the first object one of whose members, in the order given, reads
    // as the text (as text() reads it); 0 for none. One call per page, not one per member.
    static int findFirst(const QList<BrowserDomObject>& objects, const QStringList& members,
                         const QString& text);

    // How long a call may take before it gives nothing. A page that has not answered in time
    // gives nothing at once to further calls until it answers the late one.
    static int callTimeoutMs();
    static void setCallTimeoutMs(int milliseconds);  // for tests

private:
    struct Ref {
        QPointer<QWebEnginePage> page;
        int id = 0;
        QString token;  // which showing of the page the number belongs to
        ~Ref();
    };
    QVariant run(const QString& operation, const QString& member, const QVariantList& arguments) const;
    bool post(const QString& operation, const QString& member, const QVariantList& arguments) const;
    static QJsonArray encoded(QWebEnginePage* page, const QVariantList& arguments);
    static BrowserDomObject held(QWebEnginePage* page, int id, const QString& token);
    static QVariant runIn(QWebEnginePage* page, int id, const QString& token, const QString& operation,
                          const QString& member, const QVariantList& arguments);

    std::shared_ptr<Ref> m_ref;
};

Q_DECLARE_METATYPE(BrowserDomObject)
