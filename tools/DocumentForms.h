#pragma once

#include <QString>

#include "tools/DocumentBinding.h"

// The forms and the inputs of the bound document: forms, hidden inputs, buttons, radio
// buttons, checkboxes, text inputs and textareas.
class DocumentForms : public virtual DocumentBinding {
public:
    // Forms: which 1 name, 2 id, 3 action, 4 method.
    void SetFormProperty(int index, const QString& value, int which);
    int FormCount() const;
    BrowserDomObject GetForm(int index) const;
    QString GetFormId(int index) const;
    QString GetFormName(int index) const;
    int FindForm(const QString& text) const;  // id, then name
    void SubmitForm(int index);
    QString GetFormType(int index = 0) const;

    // Hidden inputs: which 1 name, 2 id, 3 action, 4 method.
    void SetHiddenInputProperty(int index, const QString& value, int which);
    int FindHiddenInput(const QString& text) const;  // id, then name
    int HiddenInputCount() const;
    QString GetHiddenInputName(int index) const;
    QString GetHiddenInputId(int index) const;
    QString GetHiddenInputValue(int index) const;
    QString GetHiddenInputType(int index = 0) const;
    BrowserDomObject GetHiddenInput(int index) const;

    // Buttons: which 1 name, 2 id, 3 value.
    void SetButtonProperty(int index, const QString& value, int which);
    int FindButton(const QString& text) const;  // id, then name, then value
    void ClickButton(int index = 0);
    QString GetButtonName(int index = 0) const;
    QString GetButtonId(int index = 0) const;
    int ButtonCount() const;
    QString GetButtonValue(int index = 0) const;
    QString GetButtonType(int index = 0) const;
    BrowserDomObject GetButton(int index = 0) const;

    // Radio buttons: which 1 name, 2 id, 3 value.
    void SetRadioProperty(int index, const QString& value, int which);
    int FindRadio(const QString& text) const;  // id, then name, then value
    bool IsRadioChecked(int index) const;
    QString GetRadioName(int index) const;
    QString GetRadioId(int index) const;
    int RadioCount() const;
    BrowserDomObject GetRadio(int index) const;
    void CheckRadio(int index);
    void UncheckRadio(int index);
    QString GetRadioType(int index = 0) const;

    // Checkboxes: which 1 name, 2 id, 3 value.
    void SetCheckboxProperty(int index, const QString& value, int which);
    int FindCheckbox(const QString& text) const;  // id, then name, then value
    int CheckboxCount() const;
    QString GetCheckboxName(int index) const;
    QString GetCheckboxId(int index) const;
    BrowserDomObject GetCheckbox(int index) const;
    bool IsCheckboxChecked(int index) const;
    void CheckCheckbox(int index);
    void UncheckCheckbox(int index);
    QString GetCheckboxType(int index = 0) const;

    // Text inputs: which 1 name, 2 id.
    BrowserDomObject GetTextInput(int index) const;
    void SetTextInputProperty(int index, const QString& value, int which);
    int FindTextInput(const QString& text) const;  // id, then name
    int TextInputCount() const;
    QString GetTextInputType(int index) const;
    QString GetTextInputName(int index) const;
    QString GetTextInputId(int index) const;
    QString GetTextInputValue(int index) const;
    void SetTextInputValue(int index, const QString& text);
    void SelectTextInput(int index);

    // Textareas: which 1 name, 2 id.
    void SetTextAreaProperty(int index, const QString& value, int which);
    int FindTextArea(const QString& text) const;  // id, then name
    BrowserDomObject GetTextArea(int index) const;
    int TextAreaCount() const;
    QString GetTextAreaName(int index) const;
    QString GetTextAreaId(int index) const;
    void SetTextAreaValue(int index, const QString& text);
    QString GetTextAreaValue(int index) const;
    QString GetTextAreaType(int index = 0) const;
};
