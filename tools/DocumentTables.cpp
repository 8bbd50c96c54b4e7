#include "tools/DocumentTables.h"

// Tables

BrowserDomObject DocumentTables::tableCell(int index, int row, int cell) const {
    const BrowserDomObject table = element(Tables, index);
    if (table.isEmpty()) return {};
    return table.object(S("rows"))
        .callObject(S("item"), {row})
        .object(S("cells"))
        .callObject(S("item"), {cell});
}

void DocumentTables::SetTableProperty(int index, const QString& value, int which) {
    write(Tables, index, value, which, {"name", "id"});
}
int DocumentTables::FindTable(const QString& text) const { return find(Tables, text, {"id", "name"}); }
int DocumentTables::TableCount() const { return m_lists[Tables].size(); }
QString DocumentTables::GetTableOuterText(int index) const { return read(Tables, index, S("outerText")); }
BrowserDomObject DocumentTables::GetTable(int index) const { return element(Tables, index); }
QString DocumentTables::GetTableOuterHtml(int index) const { return read(Tables, index, S("outerHTML")); }
QString DocumentTables::GetTableName(int index) const { return read(Tables, index, S("name")); }
QString DocumentTables::GetTableId(int index) const { return read(Tables, index, S("id")); }

int DocumentTables::TableCellCount(int index, std::optional<int> row) const {
    const BrowserDomObject table = element(Tables, index);
    if (table.isEmpty()) return 0;
    const BrowserDomObject cells =
        row ? table.object(S("rows")).callObject(S("item"), {*row}).object(S("cells"))
            : table.object(S("cells"));
    return cells.get(S("length")).toInt();
}
int DocumentTables::TableRowCount(int index) const {
    const BrowserDomObject table = element(Tables, index);
    return table.isEmpty() ? 0 : table.object(S("rows")).get(S("length")).toInt();
}
int DocumentTables::TableRowCount2(int index) const { return TableRowCount(index); }
bool DocumentTables::SetTableCellText(int index, int row, int cell, const QString& text) {
    return tableCell(index, row, cell).put(S("innerText"), text);
}
QString DocumentTables::GetTableCellText(int index, int row, int cell) const {
    return tableCell(index, row, cell).text(S("innerText"));
}
bool DocumentTables::SetTableCellHtml(int index, int row, int cell, const QString& text) {
    return tableCell(index, row, cell).put(S("outerHTML"), text);
}
QString DocumentTables::GetTableCellHtml(int index, int row, int cell) const {
    return tableCell(index, row, cell).text(S("outerHTML"));
}
QString DocumentTables::TableRowCellCounts(int index) const {
    const BrowserDomObject table = element(Tables, index);
    if (table.isEmpty()) return {};
    const BrowserDomObject rows = table.object(S("rows"));
    const int count = rows.get(S("length")).toInt();
    QStringList counts;
    for (int r = 0; r < count; ++r)
        counts << QString::number(
            rows.callObject(S("item"), {r}).object(S("cells")).get(S("length")).toInt());
    return counts.join(u',');
}
BrowserDomObject DocumentTables::GetTableCellDocument(int index, int cellPosition) const {
    const qint64 cell = fromZero(cellPosition);
    const BrowserDomObject table = element(Tables, index);
    if (table.isEmpty()) return {};
    return table.object(S("cells")).callObject(S("item"), {cell}).object(S("document"));
}
bool DocumentTables::SetTableBorderColorLight(int index, const QString& color) {
    return element(Tables, index).put(S("borderColorLight"), color);
}
QString DocumentTables::GetTableBorderColorLight(int index) const {
    return read(Tables, index, S("borderColorLight"));
}
bool DocumentTables::SetTableBgColor(int index, const QString& color) {
    return element(Tables, index).put(S("bgColor"), color);
}
QString DocumentTables::GetTableBgColor(int index) const { return read(Tables, index, S("bgColor")); }
QString DocumentTables::GetTableType(int index) const { return read(Tables, index, S("type")); }
