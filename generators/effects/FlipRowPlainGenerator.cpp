/*
 * Builds the pieces of a three-card module whose cards carry a front picture, a back picture and a
 * link, without price or sales boxes. The buttons run the inherited generate and clear slots, with
 * the overrides below supplying the pieces and boxes.
 */
#include "FlipRowPlainGenerator.h"

#include "common/RowTag.h"
#include "shell/WindowRegistry.h"
#include "shell/hubs/PreviewArt.h"
#include "ui_FlipRowPlainGenerator.h"

REGISTER_WINDOW(FlipRowPlainGenerator)

FlipRowPlainGenerator::FlipRowPlainGenerator(QWidget* parent)
    : EffectWindow(parent), ui(std::make_unique<Ui::FlipRowPlainGenerator>()) {
    ui->setupUi(this);
    HubArt::showPreview(ui->图片框1, HubArt::Preview::FlipRowPlain);
    loadWindowFragments();
    connect(ui->按钮1, &QPushButton::clicked, this, &FlipRowPlainGenerator::GenerateFragmentCode);
    connect(ui->按钮2, &QPushButton::clicked, this, &FlipRowPlainGenerator::ClearFragmentInputs);
}

FlipRowPlainGenerator::~FlipRowPlainGenerator() = default;

// Each card passes its own digit to className, 7, 8 and 9 for cards 1, 2 and 3, at three places
// that have to change together. Fragments 2 to 7 are shared, while card 1 closes with fragment 8
// where cards 2 and 3 use fragment 10.
QList<Piece> FlipRowPlainGenerator::modulePieces() const {
    const RowTag row{ui->特殊行};
    QList<Piece> p;
    // card 1
    p << ui->片段1 << row.className("zfm01lpmb2", "7") << ui->片段2 << ui->正面图片1 << ui->片段3
      << ui->图片尺寸高 << ui->片段4 << row.className("zfm01lpmb2", "7") << ui->片段5
      << row.className("zfm01lpmb2", "7") << ui->片段6 << ui->商品链接1 << ui->片段7 << ui->反面图片1
      << ui->片段8 << ui->图片尺寸高;
    // card 2
    p << ui->片段9 << row.className("zfm01lpmb2", "8") << ui->片段2 << ui->正面图片2 << ui->片段3
      << ui->图片尺寸高 << ui->片段4 << row.className("zfm01lpmb2", "8") << ui->片段5
      << row.className("zfm01lpmb2", "8") << ui->片段6 << ui->商品链接2 << ui->片段7 << ui->反面图片2
      << ui->片段10 << ui->图片尺寸高;
    // card 3
    p << ui->片段11 << row.className("zfm01lpmb2", "9") << ui->片段2 << ui->正面图片3 << ui->片段3
      << ui->图片尺寸高 << ui->片段4 << row.className("zfm01lpmb2", "9") << ui->片段5
      << row.className("zfm01lpmb2", "9") << ui->片段6 << ui->商品链接3 << ui->片段7 << ui->反面图片3
      << ui->片段10 << ui->图片尺寸高;
    // closing tags
    p << ui->片段12;
    return p;
}

// The picture height and the row box are shared by the three cards and are not listed.
QList<QWidget*> FlipRowPlainGenerator::clearedBoxes() const {
    return {ui->正面图片1, ui->反面图片1, ui->商品链接1, ui->正面图片2, ui->反面图片2,
            ui->商品链接2, ui->正面图片3, ui->反面图片3, ui->商品链接3, ui->输出框};
}

QWidget* FlipRowPlainGenerator::outputBox() const { return ui->输出框; }
