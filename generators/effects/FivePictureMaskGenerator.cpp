/*
 * Supplies TemplateFillWindow with what this window's template needs: the placeholder words with
 * their input boxes, the template and output boxes, and the success message. The constructor
 * creates the boxes, loads the fragments and connects the button to GenerateTemplateCode.
 */
#include "FivePictureMaskGenerator.h"

#include "shell/WindowRegistry.h"
#include "shell/hubs/PreviewArt.h"
#include "ui_FivePictureMaskGenerator.h"

REGISTER_WINDOW(FivePictureMaskGenerator)

FivePictureMaskGenerator::FivePictureMaskGenerator(QWidget* parent)
    : TemplateFillWindow(parent), ui(std::make_unique<Ui::FivePictureMaskGenerator>()) {
    ui->setupUi(this);
    HubArt::showPreview(ui->图片框1, HubArt::Preview::FivePictureMask);
    loadWindowFragments();
    connect(ui->按钮1, &QPushButton::clicked, this, &FivePictureMaskGenerator::GenerateTemplateCode);
}

FivePictureMaskGenerator::~FivePictureMaskGenerator() = default;

QList<TemplateFillWindow::Placeholder> FivePictureMaskGenerator::placeholders() const {
    // The box numbers follow no single pattern: the first picture and link use 编辑框3 and 编辑框4, but
    // from the second on the link has the lower number, as with 编辑框6 and 编辑框5.
    return {{QStringLiteral("第一个图片"), ui->编辑框3},  {QStringLiteral("第二个图片"), ui->编辑框6},
            {QStringLiteral("第三个图片"), ui->编辑框8},  {QStringLiteral("第四个图片"), ui->编辑框10},
            {QStringLiteral("第五个图片"), ui->编辑框12}, {QStringLiteral("第一个链接"), ui->编辑框4},
            {QStringLiteral("第二个链接"), ui->编辑框5},  {QStringLiteral("第三个链接"), ui->编辑框7},
            {QStringLiteral("第四个链接"), ui->编辑框9},  {QStringLiteral("第五个链接"), ui->编辑框11}};
}

QWidget* FivePictureMaskGenerator::templateBox() const { return ui->编辑框1; }

QWidget* FivePictureMaskGenerator::outputBox() const { return ui->编辑框2; }

QString FivePictureMaskGenerator::generateMessage() const {
    return QStringLiteral("生成成功！并且已经复制到黏贴板！直接黏贴到网店即可！");
}
