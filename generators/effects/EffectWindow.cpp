#include "EffectWindow.h"

#include "common/BoxText.h"
#include "common/CodeOutput.h"
#include "common/FragmentAssembly.h"
#include "common/Fragments.h"
#include "common/TextRoutines.h"

EffectWindow::EffectWindow(QWidget* parent) : QWidget(parent) {}

EffectWindow::~EffectWindow() = default;

void EffectWindow::loadWindowFragments() { loadFragments(this); }

void EffectWindow::GenerateFragmentCode() { assembleFragments(outputBox(), modulePieces(), message()); }

void EffectWindow::GenerateWrittenModule() {
    // The pieces are joined before the output box is overwritten.
    BoxText::set(outputBox(), joinPieces(modulePieces()));
    copyCodeAndTell(BoxText::get(outputBox()), message());
}

void EffectWindow::ClearFragmentInputs() {
    for (QWidget* box : clearedBoxes()) BoxText::set(box, QString());
}
