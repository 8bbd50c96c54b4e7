#include "tools/DocumentBinding.h"

#include <QStringList>
#include <limits>

#include "common/BoxText.h"
#include "platform/Clipboard.h"

bool DocumentBinding::bind(const BrowserDomObject& document) {
    m_document = document;
    IndexElements();
    return !m_document.isEmpty();
}

void DocumentBinding::SetDocument(BrowserDomObject document) {
    Clear();
    m_document = std::move(document);
    IndexElements();
}

void DocumentBinding::IndexElements() {
    // One script call for the whole document: a page of thousands of elements binds at once.
    static const std::pair<const char*, ElementList> byTag[] = {
        {"table", Tables}, {"select", Selects}, {"textarea", Textareas}, {"a", Links},
        {"div", Divs},     {"form", Forms},     {"img", Images},         {"SPAN", Spans},
    };
    QStringList tagNames;
    for (const auto& entry : byTag) tagNames << QString::fromLatin1(entry.first);
    const BrowserDomObject::Index index = m_document.indexElements(tagNames);

    for (const auto& [element, type] : index.inputs) {
        if (type == QStringLiteral("button") || type == QStringLiteral("submit") ||
            type == QStringLiteral("reset"))
            m_lists[Buttons] << element;
        else if (type == QStringLiteral("radio"))
            m_lists[Radios] << element;
        else if (type == QStringLiteral("checkbox"))
            m_lists[Checkboxes] << element;
        else if (type == QStringLiteral("text") || type == QStringLiteral("password") ||
                 type == QStringLiteral("file"))
            m_lists[TextInputs] << element;
        else if (type == QStringLiteral("hidden"))
            m_lists[HiddenInputs] << element;
        else if (type == QStringLiteral("image"))
            m_lists[Images] << element;
    }
    for (qsizetype t = 0; t < index.tags.size() && t < qsizetype(std::size(byTag)); ++t)
        m_lists[byTag[t].second] << index.tags[t];
}

void DocumentBinding::Clear() {
    m_document = BrowserDomObject();
    for (auto& list : m_lists) list.clear();
    Clipboard::setText(QString());
}

BrowserDomObject DocumentBinding::element(ElementList list, int position) const {
    const auto& entries = m_lists[list];
    return position >= 1 && position <= entries.size() ? entries[position - 1] : BrowserDomObject();
}

QString DocumentBinding::read(ElementList list, int index, const QString& property) const {
    return element(list, index).text(property);
}

int DocumentBinding::find(ElementList list, const QString& text,
                          std::initializer_list<const char*> properties) const {
    QStringList members;
    for (const char* property : properties) members << S(property);
    return BrowserDomObject::findFirst(m_lists[list], members, text);
}

void DocumentBinding::write(ElementList list, int index, const QString& value, int which,
                            std::initializer_list<const char*> properties) {
    if (which < 1 || which > int(properties.size())) return;
    const BrowserDomObject target = element(list, index);
    if (!target.isEmpty()) target.put(S(properties.begin()[which - 1]), value);
}

void DocumentBinding::callOn(ElementList list, int index, const QString& method) {
    element(list, index).send(method);
}

std::optional<int> DocumentBinding::intFrom(const QString& text) {
    const qint64 value = boxInteger(text);
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(value);
}
