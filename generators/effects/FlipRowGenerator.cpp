#include "FlipRowGenerator.h"

#include "common/ColorBox.h"
#include "shell/WindowRegistry.h"
#include "shell/hubs/PreviewArt.h"
#include "ui_FlipRowGenerator.h"

REGISTER_WINDOW(FlipRowGenerator)

FlipRowGenerator::FlipRowGenerator(QWidget* parent)
    : EffectWindow(parent), ui(std::make_unique<Ui::FlipRowGenerator>()) {
    ui->setupUi(this);
    HubArt::showPreview(ui->图片框1, HubArt::Preview::FlipRow);
    loadWindowFragments();
    connect(ui->按钮1, &QPushButton::clicked, this, &FlipRowGenerator::GenerateFragmentCode);
    connect(ui->按钮2, &QPushButton::clicked, this, &FlipRowGenerator::ClearFragmentInputs);
    tieColorToBox(ui->颜色选择器1, ui->背景颜色);
    tieColorToBox(ui->颜色选择器2, ui->编辑框50);
    tieColorToBox(ui->颜色选择器3, ui->右侧字颜色);
    tieColorToBox(ui->颜色选择器4, ui->左侧字颜色);
}

FlipRowGenerator::~FlipRowGenerator() = default;

// List order is markup order, so moving an entry moves markup. Fragments 4 to 14 and 17 to 19
// serve all three cards; the others belong to one card, such as 20 to 23 for card 2. Boxes without
// a card number are shared too: 图片尺寸高 goes in twice per card, so one input sets six places.
QList<Piece> FlipRowGenerator::modulePieces() const {
    QList<Piece> p;
    p << ui->片段1 << ui->背景颜色;
    // card 1
    p << ui->片段2 << ui->更改行 << ui->特殊行 << ui->收尾行 << ui->片段3 << ui->图片尺寸高 << ui->片段4
      << ui->图片尺寸长 << ui->片段5 << ui->正面图片1 << ui->片段6 << ui->左侧字颜色 << ui->片段7
      << ui->编辑框50 << ui->片段8 << ui->右侧字颜色 << ui->片段9 << ui->已售 << ui->片段10 << ui->销售量1
      << ui->片段11 << ui->商品单位 << ui->片段12 << ui->货币名称 << ui->冒号框 << ui->价格1 << ui->片段13
      << ui->图片排数 << ui->片段14 << ui->更改行 << ui->特殊行 << ui->收尾行 << ui->片段15 << ui->更改行
      << ui->特殊行 << ui->收尾行 << ui->片段16 << ui->商品链接1 << ui->片段17 << ui->反面图片1 << ui->片段18
      << ui->图片尺寸长 << ui->片段19 << ui->图片尺寸高;
    // card 2
    p << ui->片段20 << ui->更改行 << ui->特殊行 << ui->收尾行 << ui->片段21 << ui->图片尺寸高 << ui->片段4
      << ui->图片尺寸长 << ui->片段5 << ui->正面图片2 << ui->片段6 << ui->左侧字颜色 << ui->片段7
      << ui->编辑框50 << ui->片段8 << ui->右侧字颜色 << ui->片段9 << ui->已售 << ui->片段10 << ui->销售量2
      << ui->片段11 << ui->商品单位 << ui->片段12 << ui->货币名称 << ui->冒号框 << ui->价格2 << ui->片段13
      << ui->图片排数 << ui->片段14 << ui->更改行 << ui->特殊行 << ui->收尾行 << ui->片段22 << ui->更改行
      << ui->特殊行 << ui->收尾行 << ui->片段23 << ui->商品链接2 << ui->片段17 << ui->反面图片2 << ui->片段18
      << ui->图片尺寸长 << ui->片段19 << ui->图片尺寸高;
    // card 3
    p << ui->片段24 << ui->更改行 << ui->特殊行 << ui->收尾行 << ui->片段25 << ui->图片尺寸高 << ui->片段4
      << ui->图片尺寸长 << ui->片段5 << ui->正面图片3 << ui->片段6 << ui->左侧字颜色 << ui->片段7
      << ui->编辑框50 << ui->片段8 << ui->右侧字颜色 << ui->片段9 << ui->已售 << ui->片段10 << ui->销售量3
      << ui->片段11 << ui->商品单位 << ui->片段12 << ui->货币名称 << ui->冒号框 << ui->价格3 << ui->片段13
      << ui->图片排数 << ui->片段14 << ui->更改行 << ui->特殊行 << ui->收尾行 << ui->片段26 << ui->更改行
      << ui->特殊行 << ui->收尾行 << ui->片段27 << ui->商品链接3 << ui->片段17 << ui->反面图片3 << ui->片段18
      << ui->图片尺寸长 << ui->片段19 << ui->图片尺寸高;
    // closing tags
    p << ui->片段28;
    return p;
}

// Five inputs for each of the three cards, plus the output. Sizes, colours and the shared wording
// are left out of the list.
QList<QWidget*> FlipRowGenerator::clearedBoxes() const {
    return {ui->正面图片1, ui->反面图片1, ui->商品链接1, ui->价格1,   ui->销售量1,   ui->正面图片2,
            ui->反面图片2, ui->商品链接2, ui->价格2,     ui->销售量2, ui->正面图片3, ui->反面图片3,
            ui->商品链接3, ui->价格3,     ui->销售量3,   ui->输出框};
}

QWidget* FlipRowGenerator::outputBox() const { return ui->输出框; }
