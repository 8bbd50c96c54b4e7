/*
 * Describes one effect module as an ordered list of boxes for the generate and clear steps in
 * EffectWindow. The constructor builds the boxes, loads the fragment texts into them and connects
 * the two buttons to the inherited slots. When generating, the base asks for modulePieces() and
 * outputBox(), joins the pieces' texts and copies the result; clearing goes through
 * clearedBoxes().
 */
#include "BlindsGenerator.h"

#include "shell/WindowRegistry.h"
#include "shell/hubs/PreviewArt.h"
#include "ui_BlindsGenerator.h"

REGISTER_WINDOW(BlindsGenerator)

BlindsGenerator::BlindsGenerator(QWidget* parent)
    : EffectWindow(parent), ui(std::make_unique<Ui::BlindsGenerator>()) {
    // This has to run first: the boxes used below, and those the fragment loader looks up by name,
    // are created here.
    ui->setupUi(this);
    HubArt::showPreview(ui->图片框1, HubArt::Preview::Blinds);
    loadWindowFragments();
    connect(ui->按钮1, &QPushButton::clicked, this, &BlindsGenerator::GenerateFragmentCode);
    connect(ui->按钮2, &QPushButton::clicked, this, &BlindsGenerator::ClearFragmentInputs);
}

// Defined here because destroying the unique_ptr needs the complete Ui type, which the header only
// forward-declares.
BlindsGenerator::~BlindsGenerator() = default;

// Puts box pointers in output order; no text is read until the pieces are joined, so the list must
// not outlive the window. From slice 2 on, 片段10 opens the slice, and slice n uses 片段(2n+7) once
// and 片段(2n+8) twice, once per picture: slice 3 takes 片段13 and 片段14. Slice 1 has 片段2, 片段3 and 片段6
// in those places. The height box occurs seven times in each slice, and a single changed or
// dropped entry shifts the markup after it.
QList<Piece> BlindsGenerator::modulePieces() const {
    QList<Piece> p;
    p << ui->片段1 << ui->图片尺寸高;
    // slice 1
    p << ui->片段2 << ui->图片尺寸高 << ui->片段3 << ui->图片尺寸高 << ui->片段4 << ui->图片尺寸高
      << ui->片段5 << ui->图片1 << ui->片段6 << ui->图片尺寸高 << ui->片段7 << ui->链接1 << ui->片段8
      << ui->图片尺寸高 << ui->片段9 << ui->图片2 << ui->片段6 << ui->图片尺寸高 << ui->片段7 << ui->链接2
      << ui->片段8 << ui->图片尺寸高;
    // slice 2
    p << ui->片段10 << ui->图片尺寸高 << ui->片段11 << ui->图片尺寸高 << ui->片段4 << ui->图片尺寸高
      << ui->片段5 << ui->图片1 << ui->片段12 << ui->图片尺寸高 << ui->片段7 << ui->链接1 << ui->片段8
      << ui->图片尺寸高 << ui->片段9 << ui->图片2 << ui->片段12 << ui->图片尺寸高 << ui->片段7 << ui->链接2
      << ui->片段8 << ui->图片尺寸高;
    // slice 3
    p << ui->片段10 << ui->图片尺寸高 << ui->片段13 << ui->图片尺寸高 << ui->片段4 << ui->图片尺寸高
      << ui->片段5 << ui->图片1 << ui->片段14 << ui->图片尺寸高 << ui->片段7 << ui->链接1 << ui->片段8
      << ui->图片尺寸高 << ui->片段9 << ui->图片2 << ui->片段14 << ui->图片尺寸高 << ui->片段7 << ui->链接2
      << ui->片段8 << ui->图片尺寸高;
    // slice 4
    p << ui->片段10 << ui->图片尺寸高 << ui->片段15 << ui->图片尺寸高 << ui->片段4 << ui->图片尺寸高
      << ui->片段5 << ui->图片1 << ui->片段16 << ui->图片尺寸高 << ui->片段7 << ui->链接1 << ui->片段8
      << ui->图片尺寸高 << ui->片段9 << ui->图片2 << ui->片段16 << ui->图片尺寸高 << ui->片段7 << ui->链接2
      << ui->片段8 << ui->图片尺寸高;
    // slice 5
    p << ui->片段10 << ui->图片尺寸高 << ui->片段17 << ui->图片尺寸高 << ui->片段4 << ui->图片尺寸高
      << ui->片段5 << ui->图片1 << ui->片段18 << ui->图片尺寸高 << ui->片段7 << ui->链接1 << ui->片段8
      << ui->图片尺寸高 << ui->片段9 << ui->图片2 << ui->片段18 << ui->图片尺寸高 << ui->片段7 << ui->链接2
      << ui->片段8 << ui->图片尺寸高;
    // slice 6
    p << ui->片段10 << ui->图片尺寸高 << ui->片段19 << ui->图片尺寸高 << ui->片段4 << ui->图片尺寸高
      << ui->片段5 << ui->图片1 << ui->片段20 << ui->图片尺寸高 << ui->片段7 << ui->链接1 << ui->片段8
      << ui->图片尺寸高 << ui->片段9 << ui->图片2 << ui->片段20 << ui->图片尺寸高 << ui->片段7 << ui->链接2
      << ui->片段8 << ui->图片尺寸高;
    // slice 7
    p << ui->片段10 << ui->图片尺寸高 << ui->片段21 << ui->图片尺寸高 << ui->片段4 << ui->图片尺寸高
      << ui->片段5 << ui->图片1 << ui->片段22 << ui->图片尺寸高 << ui->片段7 << ui->链接1 << ui->片段8
      << ui->图片尺寸高 << ui->片段9 << ui->图片2 << ui->片段22 << ui->图片尺寸高 << ui->片段7 << ui->链接2
      << ui->片段8 << ui->图片尺寸高;
    // slice 8
    p << ui->片段10 << ui->图片尺寸高 << ui->片段23 << ui->图片尺寸高 << ui->片段4 << ui->图片尺寸高
      << ui->片段5 << ui->图片1 << ui->片段24 << ui->图片尺寸高 << ui->片段7 << ui->链接1 << ui->片段8
      << ui->图片尺寸高 << ui->片段9 << ui->图片2 << ui->片段24 << ui->图片尺寸高 << ui->片段7 << ui->链接2
      << ui->片段8 << ui->图片尺寸高;
    // slice 9
    p << ui->片段10 << ui->图片尺寸高 << ui->片段25 << ui->图片尺寸高 << ui->片段4 << ui->图片尺寸高
      << ui->片段5 << ui->图片1 << ui->片段26 << ui->图片尺寸高 << ui->片段7 << ui->链接1 << ui->片段8
      << ui->图片尺寸高 << ui->片段9 << ui->图片2 << ui->片段26 << ui->图片尺寸高 << ui->片段7 << ui->链接2
      << ui->片段8 << ui->图片尺寸高;
    // slice 10
    p << ui->片段10 << ui->图片尺寸高 << ui->片段27 << ui->图片尺寸高 << ui->片段4 << ui->图片尺寸高
      << ui->片段5 << ui->图片1 << ui->片段28 << ui->图片尺寸高 << ui->片段7 << ui->链接1 << ui->片段8
      << ui->图片尺寸高 << ui->片段9 << ui->图片2 << ui->片段28 << ui->图片尺寸高 << ui->片段7 << ui->链接2
      << ui->片段8 << ui->图片尺寸高 << ui->片段29;
    return p;
}

// The 片段 boxes are left out on purpose: they are loaded once in the constructor, and emptying them
// would leave later modules without their markup.
QList<QWidget*> BlindsGenerator::clearedBoxes() const {
    return {ui->图片1, ui->图片2, ui->链接1, ui->链接2, ui->图片尺寸长, ui->图片尺寸高, ui->输出框};
}

QWidget* BlindsGenerator::outputBox() const { return ui->输出框; }
