#pragma once

#include <QList>
#include <QString>
#include <array>
#include <initializer_list>
#include <optional>

#include "tools/BrowserDomObject.h"

// The document BrowserDocument is bound to and the lists of its form and content elements,
// which each family of operations works on. Entries are addressed by 1-based position; binding
// again appends, only SetDocument and Clear empty.
//
// Element lists: a position out of range (a left-out one too) gives the empty result and never
// reaches the page. which picks the property a Set…Property writes; an unknown which writes
// nothing. Finds compare exactly and give 0 for none.
class DocumentBinding {
public:
    enum ElementList {
        Divs,
        Buttons,
        Tables,
        Radios,
        Checkboxes,
        TextInputs,
        Selects,
        Links,
        HiddenInputs,
        Textareas,
        Images,
        Forms,
        Spans,
        ElementListCount
    };

    void SetDocument(BrowserDomObject document);  // by value: Clear may let go of the caller's reference
    void IndexElements();
    void Clear();

    const BrowserDomObject& document() const { return m_document; }
    const QList<BrowserDomObject>& elements(ElementList list) const { return m_lists[list]; }
    const QList<BrowserDomObject>& divs() const { return m_lists[Divs]; }
    const QList<BrowserDomObject>& buttons() const { return m_lists[Buttons]; }
    const QList<BrowserDomObject>& tables() const { return m_lists[Tables]; }
    const QList<BrowserDomObject>& radios() const { return m_lists[Radios]; }
    const QList<BrowserDomObject>& checkboxes() const { return m_lists[Checkboxes]; }
    const QList<BrowserDomObject>& textInputs() const { return m_lists[TextInputs]; }
    const QList<BrowserDomObject>& selects() const { return m_lists[Selects]; }
    const QList<BrowserDomObject>& links() const { return m_lists[Links]; }
    const QList<BrowserDomObject>& hiddenInputs() const { return m_lists[HiddenInputs]; }
    const QList<BrowserDomObject>& textareas() const { return m_lists[Textareas]; }
    const QList<BrowserDomObject>& images() const { return m_lists[Images]; }
    const QList<BrowserDomObject>& forms() const { return m_lists[Forms]; }
    const QList<BrowserDomObject>& spans() const { return m_lists[Spans]; }
    // The entry at a 1-based position; empty when out of range.
    BrowserDomObject element(ElementList list, int position) const;

protected:
    DocumentBinding() = default;
    ~DocumentBinding() = default;

    // Binds the document and appends its elements; false for an empty one.
    bool bind(const BrowserDomObject& document);

    // What the families share: one property of a listed element as text; the position of the
    // first listed element one of whose properties reads as the text; a property write picked
    // by which; a method call that needs no answer.
    QString read(ElementList list, int index, const QString& property) const;
    int find(ElementList list, const QString& text, std::initializer_list<const char*> properties) const;
    void write(ElementList list, int index, const QString& value, int which,
               std::initializer_list<const char*> properties);
    void callOn(ElementList list, int index, const QString& method);

    static QString S(const char* latin1) { return QString::fromLatin1(latin1); }
    // A number text as an int; nothing when it does not fit.
    static std::optional<int> intFrom(const QString& text);
    // A 1-based position as the page counts, from 0; computed wide, so no position overflows.
    static qint64 fromZero(int position) { return qint64(position) - 1; }

    BrowserDomObject m_document;
    std::array<QList<BrowserDomObject>, ElementListCount> m_lists;
};
