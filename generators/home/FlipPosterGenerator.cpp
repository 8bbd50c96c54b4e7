/*
 * Builds the code of a poster with a front and a back picture by handing an ordered list of form
 * controls to assembleFragments, with 编辑框13 as the target. Fixed fragments and user inputs
 * alternate in that list, so its order is the structure of the result.
 */
#include "generators/home/FlipPosterGenerator.h"

#include "common/FragmentAssembly.h"
#include "common/Fragments.h"
#include "generators/home/SamplePictures.h"
#include "shell/WindowRegistry.h"
#include "ui_FlipPosterGenerator.h"

REGISTER_WINDOW(FlipPosterGenerator)

FlipPosterGenerator::FlipPosterGenerator(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::FlipPosterGenerator>()) {
    ui->setupUi(this);
    loadFragments(this);
    ui->图片框10->setPixmap(samplePosterPicture(ui->图片框10->size(), QStringLiteral("正面 ⇄ 反面")));
    connect(ui->按钮1, &QPushButton::clicked, this, &FlipPosterGenerator::GenerateFlipPosterCode);
    connect(ui->按钮2, &QPushButton::clicked, this, &FlipPosterGenerator::ClearFlipPosterInputs);
}

FlipPosterGenerator::~FlipPosterGenerator() = default;

void FlipPosterGenerator::GenerateFlipPosterCode() {
    assembleFragments(
        ui->编辑框13,
        {ui->编辑框1, ui->模板占位, ui->编辑框2,  ui->编辑框3,  ui->居中调节, ui->编辑框2,  ui->编辑框4,
         ui->尺寸,    ui->编辑框5,  ui->编辑框2,  ui->编辑框6,  ui->链接地址, ui->编辑框7,  ui->正面图,
         ui->编辑框8, ui->编辑框9,  ui->编辑框2,  ui->编辑框10, ui->编辑框6,  ui->链接地址, ui->编辑框7,
         ui->反面图,  ui->编辑框8,  ui->编辑框11, ui->编辑框2,  ui->编辑框12},
        QStringLiteral("代码已经复制到剪切板，直接黏贴到淘宝上即可！"));
}

// Empties the two pictures, the link and the result; 居中调节 and 尺寸 keep their values for the next
// poster.
void FlipPosterGenerator::ClearFlipPosterInputs() {
    ui->正面图->clear();
    ui->反面图->clear();
    ui->链接地址->clear();
    ui->编辑框13->setText(QString());
}
