#include "FooterWindow.h"

#include "common/BoxText.h"
#include "common/TemplateFill.h"
#include "platform/Clipboard.h"
#include "platform/MessageBox.h"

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
    Clipboard::setText(BoxText::get(outputBox()));
    MessageBox::show(doneMessage());
}
