/*
 * Runs the generate, copy and clear actions for template windows, asking the subclass for words,
 * boxes and messages on each click. Generating leaves its result in the output box, and copying
 * reads it from there.
 */
#include "TemplateFillWindow.h"

#include "common/BoxText.h"
#include "common/CodeOutput.h"
#include "common/TemplateFill.h"
#include "platform/MessageBox.h"

// The constructor must not call the pure virtual hooks, since the subclass does not exist yet.
TemplateFillWindow::TemplateFillWindow(QWidget* parent) : EffectWindow(parent) {}

TemplateFillWindow::~TemplateFillWindow() = default;

void TemplateFillWindow::GenerateTemplateCode() {
    QList<Replacement> replacements;
    for (const auto& [word, input] : placeholders()) replacements.append({word, input});
    fillTemplateInto(outputBox(), templateBox(), replacements, Qt::CaseInsensitive);
    // The message only when the clipboard took the module; the output box keeps it either way.
    copyCodeAndTell(BoxText::get(outputBox()), generateMessage());
}

void TemplateFillWindow::CopyTemplateCode() { copyCodeAndTell(BoxText::get(outputBox()), copyMessage()); }

void TemplateFillWindow::ClearTemplateInputs() {
    for (const auto& placeholder : placeholders()) BoxText::set(placeholder.second, QString());
    MessageBox::show(QStringLiteral("成功！"));
}
