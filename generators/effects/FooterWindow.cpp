/*
 * Recolours a footer template and copies the result. The subclass names the boxes through its
 * overrides, and GenerateFooterCode fills the output box before reading it back for the clipboard.
 */
#include "FooterWindow.h"

#include "common/BoxText.h"
#include "common/CodeOutput.h"
#include "common/TemplateFill.h"

FooterWindow::FooterWindow(QWidget* parent) : EffectWindow(parent) {}

FooterWindow::~FooterWindow() = default;

void FooterWindow::FillFooterTemplate() {
    QList<Replacement> replacements;
    for (const FooterColourPair& pair : colourPairs())
        replacements.append({BoxText::get(pair.find), pair.colour});
    fillTemplateInto(outputBox(), templateBox(), replacements, Qt::CaseSensitive);
}

void FooterWindow::GenerateFooterCode() {
    FillFooterTemplate();
    copyCodeAndTell(BoxText::get(outputBox()), doneMessage());
}
