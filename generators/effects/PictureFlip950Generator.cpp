/*
 * Maps forty input boxes, five for each of eight products, to the placeholders of one finished
 * template. The buttons run the inherited slots for generating, copying and clearing, and the
 * overrides below tell them which boxes and messages to use. Nothing here builds markup itself;
 * the layout is in the template box.
 */
#include "PictureFlip950Generator.h"

#include "shell/WindowRegistry.h"
#include "shell/hubs/PreviewArt.h"
#include "ui_PictureFlip950Generator.h"

REGISTER_WINDOW(PictureFlip950Generator)

PictureFlip950Generator::PictureFlip950Generator(QWidget* parent)
    : TemplateFillWindow(parent), ui(std::make_unique<Ui::PictureFlip950Generator>()) {
    // Creates the widgets, so it comes before anything that reaches through ui.
    ui->setupUi(this);
    HubArt::showPreview(ui->图片框1, HubArt::Preview::PictureFlip950);
    loadWindowFragments();
    connect(ui->按钮1, &QPushButton::clicked, this, &PictureFlip950Generator::GenerateTemplateCode);
    connect(ui->按钮2, &QPushButton::clicked, this, &PictureFlip950Generator::CopyTemplateCode);
    connect(ui->按钮3, &QPushButton::clicked, this, &PictureFlip950Generator::ClearTemplateInputs);
}

// Defaulted here rather than in the header, where the Ui class is only declared and the unique_ptr
// could not delete it.
PictureFlip950Generator::~PictureFlip950Generator() = default;

// Five groups of eight: front pictures, back pictures, links, names and prices. Box names count
// from none, then 1 to 7, so 第四个商品价格 is filled from 编辑框_商品价格3. No placeholder is contained in
// another. A new one such as 第一个图片 would break that, being the start of the front, back and name
// placeholders of the first product.
QList<TemplateFillWindow::Placeholder> PictureFlip950Generator::placeholders() const {
    return {{QStringLiteral("第一个图片正面"), ui->编辑框_正面图},
            {QStringLiteral("第二个图片正面"), ui->编辑框_正面图1},
            {QStringLiteral("第三个图片正面"), ui->编辑框_正面图2},
            {QStringLiteral("第四个图片正面"), ui->编辑框_正面图3},
            {QStringLiteral("第五个图片正面"), ui->编辑框_正面图4},
            {QStringLiteral("第六个图片正面"), ui->编辑框_正面图5},
            {QStringLiteral("第七个图片正面"), ui->编辑框_正面图6},
            {QStringLiteral("第八个图片正面"), ui->编辑框_正面图7},
            {QStringLiteral("第一个图片反面"), ui->编辑框_反面图},
            {QStringLiteral("第二个图片反面"), ui->编辑框_反面图1},
            {QStringLiteral("第三个图片反面"), ui->编辑框_反面图2},
            {QStringLiteral("第四个图片反面"), ui->编辑框_反面图3},
            {QStringLiteral("第五个图片反面"), ui->编辑框_反面图4},
            {QStringLiteral("第六个图片反面"), ui->编辑框_反面图5},
            {QStringLiteral("第七个图片反面"), ui->编辑框_反面图6},
            {QStringLiteral("第八个图片反面"), ui->编辑框_反面图7},
            {QStringLiteral("第一个商品链接"), ui->编辑框_商品链接},
            {QStringLiteral("第二个商品链接"), ui->编辑框_商品链接1},
            {QStringLiteral("第三个商品链接"), ui->编辑框_商品链接2},
            {QStringLiteral("第四个商品链接"), ui->编辑框_商品链接3},
            {QStringLiteral("第五个商品链接"), ui->编辑框_商品链接4},
            {QStringLiteral("第六个商品链接"), ui->编辑框_商品链接5},
            {QStringLiteral("第七个商品链接"), ui->编辑框_商品链接6},
            {QStringLiteral("第八个商品链接"), ui->编辑框_商品链接7},
            {QStringLiteral("第一个图片商品名称"), ui->编辑框_商品标题},
            {QStringLiteral("第二个图片商品名称"), ui->编辑框_商品标题1},
            {QStringLiteral("第三个图片商品名称"), ui->编辑框_商品标题2},
            {QStringLiteral("第四个图片商品名称"), ui->编辑框_商品标题3},
            {QStringLiteral("第五个图片商品名称"), ui->编辑框_商品标题4},
            {QStringLiteral("第六个图片商品名称"), ui->编辑框_商品标题5},
            {QStringLiteral("第七个图片商品名称"), ui->编辑框_商品标题6},
            {QStringLiteral("第八个图片商品名称"), ui->编辑框_商品标题7},
            {QStringLiteral("第一个商品价格"), ui->编辑框_商品价格},
            {QStringLiteral("第二个商品价格"), ui->编辑框_商品价格1},
            {QStringLiteral("第三个商品价格"), ui->编辑框_商品价格2},
            {QStringLiteral("第四个商品价格"), ui->编辑框_商品价格3},
            {QStringLiteral("第五个商品价格"), ui->编辑框_商品价格4},
            {QStringLiteral("第六个商品价格"), ui->编辑框_商品价格5},
            {QStringLiteral("第七个商品价格"), ui->编辑框_商品价格6},
            {QStringLiteral("第八个商品价格"), ui->编辑框_商品价格7}};
}

QWidget* PictureFlip950Generator::templateBox() const { return ui->编辑框1; }

QWidget* PictureFlip950Generator::outputBox() const { return ui->编辑框2; }

QString PictureFlip950Generator::generateMessage() const {
    return QStringLiteral("生成成功！并且已经复制到黏贴板，直接复制到网店即可！");
}

// Unlike generateMessage, this one speaks only of copying and not of a successful generation.
QString PictureFlip950Generator::copyMessage() const {
    return QStringLiteral("已经复制到黏贴板，直接复制到网店即可！");
}
