/*
 * Links the inputs for three products to the placeholders of a finished template. The three
 * buttons run the inherited generate, copy and clear slots, which depend on the boxes and messages
 * given by the overrides below.
 */
#include "PromoReasonsGenerator.h"

#include "shell/WindowRegistry.h"
#include "shell/hubs/PreviewArt.h"
#include "ui_PromoReasonsGenerator.h"

REGISTER_WINDOW(PromoReasonsGenerator)

PromoReasonsGenerator::PromoReasonsGenerator(QWidget* parent)
    : TemplateFillWindow(parent), ui(std::make_unique<Ui::PromoReasonsGenerator>()) {
    ui->setupUi(this);
    HubArt::showPreview(ui->图片框1, HubArt::Preview::PromoReasons);
    loadWindowFragments();
    connect(ui->按钮1, &QPushButton::clicked, this, &PromoReasonsGenerator::GenerateTemplateCode);
    connect(ui->按钮2, &QPushButton::clicked, this, &PromoReasonsGenerator::CopyTemplateCode);
    connect(ui->按钮3, &QPushButton::clicked, this, &PromoReasonsGenerator::ClearTemplateInputs);
}

PromoReasonsGenerator::~PromoReasonsGenerator() = default;

// Five groups of three come first, then nine reasons. The numbers in a reason swap places: the
// placeholder gives product, then reason, while the box name gives the reason first and the
// product as a suffix of none, 1 or 2. So 宝贝2理由3 is filled from 编辑框_推荐3理由1. Placeholders stay
// distinct while numbers have one digit; 图片1 would also match the start of 图片10.
QList<TemplateFillWindow::Placeholder> PromoReasonsGenerator::placeholders() const {
    return {{QStringLiteral("图片1"), ui->编辑框_图片地址},
            {QStringLiteral("图片2"), ui->编辑框_图片地址1},
            {QStringLiteral("图片3"), ui->编辑框_图片地址2},
            {QStringLiteral("链接1"), ui->编辑框_链接地址},
            {QStringLiteral("链接2"), ui->编辑框_链接地址1},
            {QStringLiteral("链接3"), ui->编辑框_链接地址2},
            {QStringLiteral("标题1"), ui->编辑框_图片标题},
            {QStringLiteral("标题2"), ui->编辑框_图片标题1},
            {QStringLiteral("标题3"), ui->编辑框_图片标题2},
            {QStringLiteral("原价1"), ui->编辑框_原价},
            {QStringLiteral("原价2"), ui->编辑框_原价1},
            {QStringLiteral("原价3"), ui->编辑框_原价2},
            {QStringLiteral("现价1"), ui->编辑框_现价},
            {QStringLiteral("现价2"), ui->编辑框_现价1},
            {QStringLiteral("现价3"), ui->编辑框_现价2},
            {QStringLiteral("宝贝1理由1"), ui->编辑框_推荐1理由},
            {QStringLiteral("宝贝2理由1"), ui->编辑框_推荐1理由1},
            {QStringLiteral("宝贝3理由1"), ui->编辑框_推荐1理由2},
            {QStringLiteral("宝贝1理由2"), ui->编辑框_推荐2理由},
            {QStringLiteral("宝贝2理由2"), ui->编辑框_推荐2理由1},
            {QStringLiteral("宝贝3理由2"), ui->编辑框_推荐2理由2},
            {QStringLiteral("宝贝1理由3"), ui->编辑框_推荐3理由},
            {QStringLiteral("宝贝2理由3"), ui->编辑框_推荐3理由1},
            {QStringLiteral("宝贝3理由3"), ui->编辑框_推荐3理由2}};
}

QWidget* PromoReasonsGenerator::templateBox() const { return ui->编辑框1; }

QWidget* PromoReasonsGenerator::outputBox() const { return ui->编辑框2; }

// Shown for generating, and so it mentions both the finished code and the clipboard; copyMessage
// mentions the clipboard alone.
QString PromoReasonsGenerator::generateMessage() const {
    return QStringLiteral("生成成功！并且已经复制到黏贴板，直接黏贴到网店即可！");
}

QString PromoReasonsGenerator::copyMessage() const {
    return QStringLiteral("已经复制到黏贴板，直接黏贴到网店即可！");
}
