/*
 * Connects a form for four pictures and four links to the inherited template slots for generating,
 * copying and clearing. Its overrides name the template, the output, the messages and the box
 * behind each placeholder.
 */
#include "HoverBorderGenerator.h"

#include "shell/WindowRegistry.h"
#include "shell/hubs/PreviewArt.h"
#include "ui_HoverBorderGenerator.h"

REGISTER_WINDOW(HoverBorderGenerator)

HoverBorderGenerator::HoverBorderGenerator(QWidget* parent)
    : TemplateFillWindow(parent), ui(std::make_unique<Ui::HoverBorderGenerator>()) {
    ui->setupUi(this);
    HubArt::showPreview(ui->图片框1, HubArt::Preview::HoverBorder);
    loadWindowFragments();
    connect(ui->按钮1, &QPushButton::clicked, this, &HoverBorderGenerator::GenerateTemplateCode);
    connect(ui->按钮2, &QPushButton::clicked, this, &HoverBorderGenerator::CopyTemplateCode);
    connect(ui->按钮3, &QPushButton::clicked, this, &HoverBorderGenerator::ClearTemplateInputs);
}

HoverBorderGenerator::~HoverBorderGenerator() = default;

// Box names run one behind the placeholders: the first box has no number and the second ends in 1,
// so 第三个图片 takes its text from 编辑框_图片地址2. The placeholder wording has to match the template box
// exactly.
QList<TemplateFillWindow::Placeholder> HoverBorderGenerator::placeholders() const {
    return {{QStringLiteral("第一个图片"), ui->编辑框_图片地址},
            {QStringLiteral("第二个图片"), ui->编辑框_图片地址1},
            {QStringLiteral("第三个图片"), ui->编辑框_图片地址2},
            {QStringLiteral("第四个图片"), ui->编辑框_图片地址3},
            {QStringLiteral("第一个链接"), ui->编辑框_商品链接},
            {QStringLiteral("第二个链接"), ui->编辑框_商品链接1},
            {QStringLiteral("第三个链接"), ui->编辑框_商品链接2},
            {QStringLiteral("第四个链接"), ui->编辑框_商品链接3}};
}

QWidget* HoverBorderGenerator::templateBox() const { return ui->编辑框1; }

QWidget* HoverBorderGenerator::outputBox() const { return ui->编辑框2; }

// Generating and copying show the same text here, so a change of wording belongs in both methods.
QString HoverBorderGenerator::generateMessage() const {
    return QStringLiteral("生成成功！并且已经复制到黏贴板！直接黏贴到网店即可！");
}

QString HoverBorderGenerator::copyMessage() const {
    return QStringLiteral("生成成功！并且已经复制到黏贴板！直接黏贴到网店即可！");
}
