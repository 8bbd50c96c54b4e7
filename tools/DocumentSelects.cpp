#include "tools/DocumentSelects.h"

// Selects

void DocumentSelects::SetSelectProperty(int index, const QString& value, int which) {
    write(Selects, index, value, which, {"name", "id"});
}
int DocumentSelects::FindSelect(const QString& text) const { return find(Selects, text, {"id", "name"}); }
int DocumentSelects::SelectCount() const { return m_lists[Selects].size(); }
int DocumentSelects::SelectOptionCount(int index) const {
    const BrowserDomObject select = element(Selects, index);
    return select.isEmpty() ? 0 : select.object(S("options")).get(S("length")).toInt();
}
int DocumentSelects::GetSelectedIndex(int index) const {
    return element(Selects, index).get(S("selectedIndex")).toInt();
}
QString DocumentSelects::GetOptionText(int index, int optionPosition) const {
    const qint64 option = fromZero(optionPosition);
    const BrowserDomObject select = element(Selects, index);
    if (select.isEmpty()) return {};
    return select.object(S("options")).callObject(S("item"), {option}).text(S("text"));
}
QString DocumentSelects::GetSelectName(int index) const { return read(Selects, index, S("name")); }
QString DocumentSelects::GetSelectId(int index) const { return read(Selects, index, S("id")); }
bool DocumentSelects::AddOption(int index, const QString& text, std::optional<int> position) {
    const BrowserDomObject select = element(Selects, index);
    if (select.isEmpty()) return false;
    const BrowserDomObject option =
        select.object(S("document")).callObject(S("createElement"), {S("option")});
    if (!option.put(S("text"), text)) return false;
    QVariantList arguments{QVariant::fromValue(option)};
    if (position) arguments << *position;
    return select.send(S("add"), arguments);
}
void DocumentSelects::RemoveOption(int index, int optionNumber) {
    element(Selects, index).send(S("remove"), {optionNumber});
}
BrowserDomObject DocumentSelects::GetSelect(int index) const { return element(Selects, index); }
void DocumentSelects::SelectOptionAt(int index, int optionPosition) {
    // The page empties the select for an index that names no option.
    if (optionPosition < 1 || optionPosition > SelectOptionCount(index)) return;
    element(Selects, index).put(S("selectedIndex"), fromZero(optionPosition));
}
void DocumentSelects::SelectOptionByText(int index, const QString& text) {
    const BrowserDomObject select = element(Selects, index);
    if (select.isEmpty()) return;
    const int count = select.object(S("options")).get(S("length")).toInt();
    for (int p = 1; p <= count; ++p)
        if (select.object(S("options")).callObject(S("item"), {p - 1}).text(S("text")) == text)
            select.put(S("selectedIndex"), p - 1);
}
QString DocumentSelects::GetSelectType(int index) const { return read(Selects, index, S("type")); }
