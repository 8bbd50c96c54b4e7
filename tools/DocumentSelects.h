#pragma once

#include <QString>
#include <optional>

#include "tools/DocumentBinding.h"

// The selects of the bound document and their options.
class DocumentSelects : public virtual DocumentBinding {
public:
    // Selects: which 1 name, 2 id. Option positions are 1-based; the option number of
    // RemoveOption and the position of AddOption are counted from 0 as the page counts them.
    void SetSelectProperty(int index, const QString& value, int which);
    int FindSelect(const QString& text) const;  // id, then name
    int SelectCount() const;
    int SelectOptionCount(int index) const;
    int GetSelectedIndex(int index) const;  // from 0, -1 for none
    QString GetOptionText(int index, int optionPosition) const;
    QString GetSelectName(int index) const;
    QString GetSelectId(int index) const;
    bool AddOption(int index, const QString& text, std::optional<int> position = std::nullopt);
    void RemoveOption(int index, int optionNumber);
    BrowserDomObject GetSelect(int index) const;
    void SelectOptionAt(int index, int optionPosition);
    void SelectOptionByText(int index, const QString& text);  // the last option of that text wins
    QString GetSelectType(int index = 0) const;
};
