/*
 * Builds a fixed-size module around the seller's markup by listing fragments and input boxes in
 * output order. The buttons run slots inherited from the base window, and the three overrides tell
 * it the sequence, the boxes to clear and the output box.
 */
#include "SeamlessJoinGenerator.h"

#include "shell/WindowRegistry.h"
#include "ui_SeamlessJoinGenerator.h"

REGISTER_WINDOW(SeamlessJoinGenerator)

SeamlessJoinGenerator::SeamlessJoinGenerator(QWidget* parent)
    : EffectWindow(parent), ui(std::make_unique<Ui::SeamlessJoinGenerator>()) {
    ui->setupUi(this);
    loadWindowFragments();
    connect(ui->按钮1, &QPushButton::clicked, this, &SeamlessJoinGenerator::GenerateFragmentCode);
    connect(ui->按钮2, &QPushButton::clicked, this, &SeamlessJoinGenerator::ClearFragmentInputs);
}

SeamlessJoinGenerator::~SeamlessJoinGenerator() = default;

QList<Piece> SeamlessJoinGenerator::modulePieces() const {
    // The width box is listed twice, so both places in the markup take one typed value.
    QList<Piece> p;
    p << ui->片段1 << ui->模版宽 << ui->片段2 << ui->模版高 << ui->片段3 << ui->模版宽 << ui->片段4
      << ui->向上移动 << ui->片段5 << ui->填写代码 << ui->片段6;
    return p;
}

QList<QWidget*> SeamlessJoinGenerator::clearedBoxes() const { return {ui->填写代码, ui->输出框}; }

QWidget* SeamlessJoinGenerator::outputBox() const { return ui->输出框; }
