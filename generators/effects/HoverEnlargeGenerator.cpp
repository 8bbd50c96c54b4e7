#include "HoverEnlargeGenerator.h"

#include "common/ColorBox.h"
#include "shell/WindowRegistry.h"
#include "shell/hubs/PreviewArt.h"
#include "ui_HoverEnlargeGenerator.h"

REGISTER_WINDOW(HoverEnlargeGenerator)

HoverEnlargeGenerator::HoverEnlargeGenerator(QWidget* parent)
    : EffectWindow(parent), ui(std::make_unique<Ui::HoverEnlargeGenerator>()) {
    ui->setupUi(this);
    HubArt::showPreview(ui->图片框1, HubArt::Preview::HoverEnlarge);
    loadWindowFragments();
    connect(ui->按钮1, &QPushButton::clicked, this, &HoverEnlargeGenerator::GenerateFragmentCode);
    connect(ui->按钮2, &QPushButton::clicked, this, &HoverEnlargeGenerator::ClearFragmentInputs);
    tieColorToBox(ui->颜色选择器1, ui->背景图颜色);
}

HoverEnlargeGenerator::~HoverEnlargeGenerator() = default;

// The link of a cell goes in twice, before the thumbnail and again before the enlarged picture.
// Cells share fragments 5 and 8 to 11, and cells 2 to 4 open with fragment 12. Cell 2 takes
// fragment 13 where the others take 3, so the blocks are not plain copies of one another. The
// background colour goes in five times, once at the top and once per cell.
QList<Piece> HoverEnlargeGenerator::modulePieces() const {
    QList<Piece> p;
    p << ui->片段1 << ui->背景图颜色;
    // cell 1
    p << ui->片段2 << ui->链接1 << ui->片段3 << ui->换行框 << ui->特殊框 << ui->片段4 << ui->小图地址1
      << ui->片段5 << ui->增加行 << ui->特殊框 << ui->片段6 << ui->增加行 << ui->特殊框 << ui->片段7
      << ui->背景图颜色 << ui->片段8 << ui->链接1 << ui->片段9 << ui->尺寸左1 << ui->片段10 << ui->尺寸右1
      << ui->片段11 << ui->扩大图地址1;
    // cell 2
    p << ui->片段12 << ui->链接2 << ui->片段13 << ui->换行框 << ui->特殊框 << ui->片段14 << ui->小图地址2
      << ui->片段5 << ui->增加行 << ui->特殊框 << ui->片段15 << ui->增加行 << ui->特殊框 << ui->片段16
      << ui->背景图颜色 << ui->片段8 << ui->链接2 << ui->片段9 << ui->尺寸左2 << ui->片段10 << ui->尺寸右2
      << ui->片段11 << ui->扩大图地址2;
    // cell 3
    p << ui->片段12 << ui->链接3 << ui->片段3 << ui->换行框 << ui->特殊框 << ui->片段17 << ui->小图地址3
      << ui->片段5 << ui->增加行 << ui->特殊框 << ui->片段18 << ui->增加行 << ui->特殊框 << ui->片段19
      << ui->背景图颜色 << ui->片段8 << ui->链接3 << ui->片段9 << ui->尺寸左3 << ui->片段10 << ui->尺寸右3
      << ui->片段11 << ui->扩大图地址3;
    // cell 4
    p << ui->片段12 << ui->链接4 << ui->片段3 << ui->换行框 << ui->特殊框 << ui->片段20 << ui->小图地址4
      << ui->片段5 << ui->增加行 << ui->特殊框 << ui->片段21 << ui->增加行 << ui->特殊框 << ui->片段22
      << ui->背景图颜色 << ui->片段8 << ui->链接4 << ui->片段9 << ui->尺寸左4 << ui->片段10 << ui->尺寸右4
      << ui->片段11 << ui->扩大图地址4;
    // closing tags
    p << ui->片段23;
    return p;
}

// Five inputs for each of the four cells and the output, 21 boxes in all. The background colour
// and the shared 换行框, 特殊框 and 增加行 are not among them.
QList<QWidget*> HoverEnlargeGenerator::clearedBoxes() const {
    return {ui->小图地址1,   ui->扩大图地址1, ui->尺寸左1, ui->尺寸右1,   ui->链接1,       ui->小图地址2,
            ui->扩大图地址2, ui->尺寸左2,     ui->尺寸右2, ui->链接2,     ui->小图地址3,   ui->扩大图地址3,
            ui->尺寸左3,     ui->尺寸右3,     ui->链接3,   ui->小图地址4, ui->扩大图地址4, ui->尺寸左4,
            ui->尺寸右4,     ui->链接4,       ui->输出框};
}

QWidget* HoverEnlargeGenerator::outputBox() const { return ui->输出框; }
