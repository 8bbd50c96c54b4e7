/*
 * Describes a module that shows the same eight pictures twice, first as thumbnails and then as
 * linked panels. The constructor fills the fragment boxes and the background address, and the
 * inherited slots then read the boxes through the overrides below.
 */
#include "EightPictureStageGenerator.h"

#include "common/BoxText.h"
#include "shell/Addresses.h"
#include "shell/WindowRegistry.h"
#include "shell/hubs/PreviewArt.h"
#include "ui_EightPictureStageGenerator.h"

REGISTER_WINDOW(EightPictureStageGenerator)

EightPictureStageGenerator::EightPictureStageGenerator(QWidget* parent)
    : EffectWindow(parent), ui(std::make_unique<Ui::EightPictureStageGenerator>()) {
    ui->setupUi(this);
    HubArt::showPreview(ui->图片框1, HubArt::Preview::EightPictureStage);
    loadWindowFragments();
    // Set after the fragments are loaded, so this address stands even if a fragment file has the
    // box's name.
    BoxText::set(ui->更换背景图, Addresses::of(QStringLiteral("effects.stageBackground")));
    connect(ui->按钮1, &QPushButton::clicked, this, &EightPictureStageGenerator::GenerateFragmentCode);
    connect(ui->按钮2, &QPushButton::clicked, this, &EightPictureStageGenerator::ClearFragmentInputs);
}

EightPictureStageGenerator::~EightPictureStageGenerator() = default;

// Each picture box is listed twice, so one input feeds both its thumbnail and its panel.
// Thumbnails 1 and 2 have their own lead-ins; after that 片段4 goes before odd numbers and 片段5
// before even ones. 片段6 opens the first panel, 片段8 the others, and 片段9 ends the module.
QList<Piece> EightPictureStageGenerator::modulePieces() const {
    QList<Piece> p;
    p << ui->片段1 << ui->更换背景图;
    // thumbnail 1
    p << ui->片段2 << ui->图片1;
    // thumbnail 2
    p << ui->片段3 << ui->图片2;
    // thumbnail 3
    p << ui->片段4 << ui->图片3;
    // thumbnail 4
    p << ui->片段5 << ui->图片4;
    // thumbnail 5
    p << ui->片段4 << ui->图片5;
    // thumbnail 6
    p << ui->片段5 << ui->图片6;
    // thumbnail 7
    p << ui->片段4 << ui->图片7;
    // thumbnail 8
    p << ui->片段5 << ui->图片8;
    // panel 1
    p << ui->片段6 << ui->链接1 << ui->片段7 << ui->图片1;
    // panel 2
    p << ui->片段8 << ui->链接2 << ui->片段7 << ui->图片2;
    // panel 3
    p << ui->片段8 << ui->链接3 << ui->片段7 << ui->图片3;
    // panel 4
    p << ui->片段8 << ui->链接4 << ui->片段7 << ui->图片4;
    // panel 5
    p << ui->片段8 << ui->链接5 << ui->片段7 << ui->图片5;
    // panel 6
    p << ui->片段8 << ui->链接6 << ui->片段7 << ui->图片6;
    // panel 7
    p << ui->片段8 << ui->链接7 << ui->片段7 << ui->图片7;
    // panel 8
    p << ui->片段8 << ui->链接8 << ui->片段7 << ui->图片8 << ui->片段9;
    return p;
}

// The background box is not listed, so its address survives a clear.
QList<QWidget*> EightPictureStageGenerator::clearedBoxes() const {
    return {ui->图片1, ui->图片2, ui->图片3, ui->图片4, ui->图片5, ui->图片6, ui->图片7, ui->图片8, ui->链接1,
            ui->链接2, ui->链接3, ui->链接4, ui->链接5, ui->链接6, ui->链接7, ui->链接8, ui->输出框};
}

QWidget* EightPictureStageGenerator::outputBox() const { return ui->输出框; }
