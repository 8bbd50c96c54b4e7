#include "TemplateFillWindow.h"

#include "common/BoxText.h"
#include "common/TemplateFill.h"
#include "platform/Clipboard.h"
#include "platform/MessageBox.h"

TemplateFillWindow::TemplateFillWindow(QWidget* parent) : EffectWindow(parent) {}

TemplateFillWindow::~TemplateFillWindow() = default;

void TemplateFillWindow::GenerateTemplateCode() {
    QList<Replacement> replacements;
    for (const auto& [word, input] : placeholders()) replacements.append({word, input});
    fillTemplateInto(outputBox(), templateBox(), replacements, Qt::CaseInsensitive);
    // The message stands even when the clipboard refused the module.
    Clipboard::setText(BoxText::get(outputBox()));
    MessageBox::show(generateMessage());
}

void TemplateFillWindow::CopyTemplateCode() {
    Clipboard::setText(BoxText::get(outputBox()));
    MessageBox::show(copyMessage());
}

void TemplateFillWindow::ClearTemplateInputs() {
    for (const auto& placeholder : placeholders()) BoxText::set(placeholder.second, QString());
    MessageBox::show(QStringLiteral("成功！"));
}
