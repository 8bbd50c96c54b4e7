#include "tools/DocumentForms.h"

// Forms

void DocumentForms::SetFormProperty(int index, const QString& value, int which) {
    write(Forms, index, value, which, {"name", "id", "action", "method"});
}
int DocumentForms::FormCount() const { return m_lists[Forms].size(); }
BrowserDomObject DocumentForms::GetForm(int index) const { return element(Forms, index); }
QString DocumentForms::GetFormId(int index) const { return read(Forms, index, S("id")); }
QString DocumentForms::GetFormName(int index) const { return read(Forms, index, S("name")); }
int DocumentForms::FindForm(const QString& text) const { return find(Forms, text, {"id", "name"}); }
void DocumentForms::SubmitForm(int index) { callOn(Forms, index, S("submit")); }
QString DocumentForms::GetFormType(int index) const { return read(Forms, index, S("type")); }

// Hidden inputs

void DocumentForms::SetHiddenInputProperty(int index, const QString& value, int which) {
    write(HiddenInputs, index, value, which, {"name", "id", "action", "method"});
}
int DocumentForms::FindHiddenInput(const QString& text) const {
    return find(HiddenInputs, text, {"id", "name"});
}
int DocumentForms::HiddenInputCount() const { return m_lists[HiddenInputs].size(); }
QString DocumentForms::GetHiddenInputName(int index) const { return read(HiddenInputs, index, S("name")); }
QString DocumentForms::GetHiddenInputId(int index) const { return read(HiddenInputs, index, S("id")); }
QString DocumentForms::GetHiddenInputValue(int index) const { return read(HiddenInputs, index, S("value")); }
QString DocumentForms::GetHiddenInputType(int index) const { return read(HiddenInputs, index, S("type")); }
BrowserDomObject DocumentForms::GetHiddenInput(int index) const { return element(HiddenInputs, index); }

// Buttons

void DocumentForms::SetButtonProperty(int index, const QString& value, int which) {
    write(Buttons, index, value, which, {"name", "id", "value"});
}
int DocumentForms::FindButton(const QString& text) const {
    return find(Buttons, text, {"id", "name", "value"});
}
void DocumentForms::ClickButton(int index) { callOn(Buttons, index, S("click")); }
QString DocumentForms::GetButtonName(int index) const { return read(Buttons, index, S("name")); }
QString DocumentForms::GetButtonId(int index) const { return read(Buttons, index, S("id")); }
int DocumentForms::ButtonCount() const { return m_lists[Buttons].size(); }
QString DocumentForms::GetButtonValue(int index) const { return read(Buttons, index, S("value")); }
QString DocumentForms::GetButtonType(int index) const { return read(Buttons, index, S("type")); }
BrowserDomObject DocumentForms::GetButton(int index) const { return element(Buttons, index); }

// Radio buttons

void DocumentForms::SetRadioProperty(int index, const QString& value, int which) {
    write(Radios, index, value, which, {"name", "id", "value"});
}
int DocumentForms::FindRadio(const QString& text) const {
    return find(Radios, text, {"id", "name", "value"});
}
bool DocumentForms::IsRadioChecked(int index) const {
    return element(Radios, index).get(S("checked")).toBool();
}
QString DocumentForms::GetRadioName(int index) const { return read(Radios, index, S("name")); }
QString DocumentForms::GetRadioId(int index) const { return read(Radios, index, S("id")); }
int DocumentForms::RadioCount() const { return m_lists[Radios].size(); }
BrowserDomObject DocumentForms::GetRadio(int index) const { return element(Radios, index); }
void DocumentForms::CheckRadio(int index) { element(Radios, index).put(S("checked"), true); }
void DocumentForms::UncheckRadio(int index) { element(Radios, index).put(S("checked"), false); }
QString DocumentForms::GetRadioType(int index) const { return read(Radios, index, S("type")); }

// Checkboxes

void DocumentForms::SetCheckboxProperty(int index, const QString& value, int which) {
    write(Checkboxes, index, value, which, {"name", "id", "value"});
}
int DocumentForms::FindCheckbox(const QString& text) const {
    return find(Checkboxes, text, {"id", "name", "value"});
}
int DocumentForms::CheckboxCount() const { return m_lists[Checkboxes].size(); }
QString DocumentForms::GetCheckboxName(int index) const { return read(Checkboxes, index, S("name")); }
QString DocumentForms::GetCheckboxId(int index) const { return read(Checkboxes, index, S("id")); }
BrowserDomObject DocumentForms::GetCheckbox(int index) const { return element(Checkboxes, index); }
bool DocumentForms::IsCheckboxChecked(int index) const {
    return element(Checkboxes, index).get(S("checked")).toBool();
}
void DocumentForms::CheckCheckbox(int index) { element(Checkboxes, index).put(S("checked"), true); }
void DocumentForms::UncheckCheckbox(int index) { element(Checkboxes, index).put(S("checked"), false); }
QString DocumentForms::GetCheckboxType(int index) const { return read(Checkboxes, index, S("type")); }

// Text inputs

BrowserDomObject DocumentForms::GetTextInput(int index) const { return element(TextInputs, index); }
void DocumentForms::SetTextInputProperty(int index, const QString& value, int which) {
    write(TextInputs, index, value, which, {"name", "id"});
}
int DocumentForms::FindTextInput(const QString& text) const { return find(TextInputs, text, {"id", "name"}); }
int DocumentForms::TextInputCount() const { return m_lists[TextInputs].size(); }
QString DocumentForms::GetTextInputType(int index) const { return read(TextInputs, index, S("type")); }
QString DocumentForms::GetTextInputName(int index) const { return read(TextInputs, index, S("name")); }
QString DocumentForms::GetTextInputId(int index) const { return read(TextInputs, index, S("id")); }
QString DocumentForms::GetTextInputValue(int index) const { return read(TextInputs, index, S("value")); }
void DocumentForms::SetTextInputValue(int index, const QString& text) {
    element(TextInputs, index).put(S("value"), text);
}
void DocumentForms::SelectTextInput(int index) { callOn(TextInputs, index, S("select")); }

// Textareas

void DocumentForms::SetTextAreaProperty(int index, const QString& value, int which) {
    write(Textareas, index, value, which, {"name", "id"});
}
int DocumentForms::FindTextArea(const QString& text) const { return find(Textareas, text, {"id", "name"}); }
BrowserDomObject DocumentForms::GetTextArea(int index) const { return element(Textareas, index); }
int DocumentForms::TextAreaCount() const { return m_lists[Textareas].size(); }
QString DocumentForms::GetTextAreaName(int index) const { return read(Textareas, index, S("name")); }
QString DocumentForms::GetTextAreaId(int index) const { return read(Textareas, index, S("id")); }
void DocumentForms::SetTextAreaValue(int index, const QString& text) {
    element(Textareas, index).put(S("value"), text);
}
QString DocumentForms::GetTextAreaValue(int index) const { return read(Textareas, index, S("value")); }
QString DocumentForms::GetTextAreaType(int index) const { return read(Textareas, index, S("type")); }
