/*
 * Builds a six-cell flip module by interleaving fixed fragments with a front picture, a link and a
 * back picture for each cell. A row tag read from one box supplies the class names that tie the
 * parts of a cell together. The inherited button slots work from the piece list, the clear list
 * and the output box given here.
 */
#include "SixPictureFlipGenerator.h"

#include "common/RowTag.h"
#include "shell/WindowRegistry.h"
#include "shell/hubs/PreviewArt.h"
#include "ui_SixPictureFlipGenerator.h"

REGISTER_WINDOW(SixPictureFlipGenerator)

SixPictureFlipGenerator::SixPictureFlipGenerator(QWidget* parent)
    : EffectWindow(parent), ui(std::make_unique<Ui::SixPictureFlipGenerator>()) {
    ui->setupUi(this);
    HubArt::showPreview(ui->图片框1, HubArt::Preview::SixPictureFlip);
    loadWindowFragments();
    connect(ui->按钮1, &QPushButton::clicked, this, &SixPictureFlipGenerator::GenerateFragmentCode);
    connect(ui->按钮2, &QPushButton::clicked, this, &SixPictureFlipGenerator::ClearFragmentInputs);
}

SixPictureFlipGenerator::~SixPictureFlipGenerator() = default;

QList<Piece> SixPictureFlipGenerator::modulePieces() const {
    // One tag is shared by all six cells; the second argument, from 1 to 6, tells the cells apart.
    const RowTag row{ui->特殊行};
    // Within a cell the same class name is written three times and must carry the same number each
    // time, or its parts no longer belong together. Cells 1, 2 and 5 put fragments 2 and 3 around
    // the front picture, cell 3 uses 8 and 9, cell 4 uses 10 and 9, and cell 6 uses 11 and 12, so
    // the blocks cannot be folded into a plain loop.
    QList<Piece> p;
    // cell 1
    p << ui->片段1 << row.className("a", "1") << ui->片段2 << ui->正面图片1 << ui->片段3
      << row.className("a", "1") << ui->片段4 << row.className("a", "1") << ui->片段5 << ui->商品链接1
      << ui->片段6 << ui->反面图片1;
    // cell 2
    p << ui->片段7 << row.className("a", "2") << ui->片段2 << ui->正面图片2 << ui->片段3
      << row.className("a", "2") << ui->片段4 << row.className("a", "2") << ui->片段5 << ui->商品链接2
      << ui->片段6 << ui->反面图片2;
    // cell 3
    p << ui->片段7 << row.className("a", "3") << ui->片段8 << ui->正面图片3 << ui->片段9
      << row.className("a", "3") << ui->片段4 << row.className("a", "3") << ui->片段5 << ui->商品链接3
      << ui->片段6 << ui->反面图片3;
    // cell 4
    p << ui->片段7 << row.className("a", "4") << ui->片段10 << ui->正面图片4 << ui->片段9
      << row.className("a", "4") << ui->片段4 << row.className("a", "4") << ui->片段5 << ui->商品链接4
      << ui->片段6 << ui->反面图片4;
    // cell 5
    p << ui->片段7 << row.className("a", "5") << ui->片段2 << ui->正面图片5 << ui->片段3
      << row.className("a", "5") << ui->片段4 << row.className("a", "5") << ui->片段5 << ui->商品链接5
      << ui->片段6 << ui->反面图片5;
    // cell 6
    p << ui->片段7 << row.className("a", "6") << ui->片段11 << ui->正面图片6 << ui->片段12
      << row.className("a", "6") << ui->片段4 << row.className("a", "6") << ui->片段5 << ui->商品链接6
      << ui->片段6 << ui->反面图片6;
    // closing tags
    p << ui->片段13;
    return p;
}

// The row tag's box is not listed, so clearing the pictures does not ask for it to be emptied.
QList<QWidget*> SixPictureFlipGenerator::clearedBoxes() const {
    return {ui->正面图片1, ui->反面图片1, ui->商品链接1, ui->正面图片2, ui->反面图片2,
            ui->商品链接2, ui->正面图片3, ui->反面图片3, ui->商品链接3, ui->正面图片4,
            ui->反面图片4, ui->商品链接4, ui->正面图片5, ui->反面图片5, ui->商品链接5,
            ui->正面图片6, ui->反面图片6, ui->商品链接6, ui->输出框};
}

QWidget* SixPictureFlipGenerator::outputBox() const { return ui->输出框; }

QString SixPictureFlipGenerator::message() const {
    return QStringLiteral("代码已经复制到剪切板，直接黏贴到拍拍上即可！");
}
