#pragma once

#include <QString>
#include <optional>

#include "tools/DocumentBinding.h"

// The tables of the bound document, their rows and cells.
class DocumentTables : public virtual DocumentBinding {
public:
    // Tables: which 1 name, 2 id. Rows and cells are counted from 0 as the page counts them,
    // except the cell position of GetTableCellDocument (1-based).
    void SetTableProperty(int index, const QString& value, int which);
    int FindTable(const QString& text) const;  // id, then name
    int TableCount() const;
    QString GetTableOuterText(int index) const;
    BrowserDomObject GetTable(int index = 0) const;
    QString GetTableOuterHtml(int index) const;
    QString GetTableName(int index) const;
    QString GetTableId(int index) const;
    int TableCellCount(int index, std::optional<int> row = std::nullopt) const;  // no row: all cells
    int TableRowCount(int index) const;
    int TableRowCount2(int index) const;
    bool SetTableCellText(int index, int row, int cell, const QString& text);
    QString GetTableCellText(int index, int row, int cell) const;
    bool SetTableCellHtml(int index, int row, int cell, const QString& text);
    QString GetTableCellHtml(int index, int row, int cell) const;
    QString TableRowCellCounts(int index) const;  // "3,3,2"
    BrowserDomObject GetTableCellDocument(int index, int cellPosition) const;
    bool SetTableBorderColorLight(int index, const QString& color);
    QString GetTableBorderColorLight(int index) const;
    bool SetTableBgColor(int index, const QString& color);
    QString GetTableBgColor(int index) const;
    QString GetTableType(int index = 0) const;

private:
    BrowserDomObject tableCell(int index, int row, int cell) const;
};
