#include "LeftRightCarouselGenerator.h"

#include "common/BoxText.h"
#include "common/ColorBox.h"
#include "common/CodeOutput.h"
#include "common/Fragments.h"
#include "common/TemplateFill.h"
#include "common/TextRoutines.h"
#include "platform/MessageBox.h"
#include "platform/controls/OverlayGroup.h"
#include "shell/Addresses.h"
#include "shell/WindowIds.h"
#include "shell/WindowRegistry.h"
#include "shell/hubs/PreviewArt.h"
#include "ui_LeftRightCarouselGenerator.h"

REGISTER_WINDOW(LeftRightCarouselGenerator)

namespace {
const QString suffix = QStringLiteral("_商品左右展示轮播");

QStringList slotNames() {
    QStringList names;
    for (const char* side : {"左边", "右边"})
        for (int n = 1; n <= 4; ++n) names << QString::fromUtf8(side) + QStringLiteral("第%1个").arg(n);
    return names;
}
}  // namespace

LeftRightCarouselGenerator::LeftRightCarouselGenerator(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::LeftRightCarouselGenerator>()) {
    ui->setupUi(this);
    HubArt::showPreview(ui->标签展示, HubArt::Preview::LeftRightCarousel);
    makeOverlayGroup(ui->分组框1);
    loadFragments(this);
    BoxText::set(ui->需要加到空间图片编辑框_商品左右展示轮播,
                 Addresses::of(QStringLiteral("products.leftRight.placeholderPicture")));
    ui->超级链接框1->setAddress(Addresses::of(QStringLiteral("products.carousels.advert")));

    connect(ui->按钮_商品左右展示轮播, &QPushButton::clicked, this,
            &LeftRightCarouselGenerator::GenerateLeftRightCarouselCode);
    connect(ui->按钮_复制, &QPushButton::clicked, this,
            &LeftRightCarouselGenerator::CopyLeftRightCarouselCode);
    connect(ui->组合框1, &QComboBox::activated, this, &LeftRightCarouselGenerator::ChooseCarouselMode);

    const std::pair<ColorSelector*, QLineEdit*> selectors[] = {
        {ui->颜色选择器1, ui->背景颜色_商品左右轮播},
        {ui->颜色选择器2, ui->价格单位颜色_商品左右展示轮播},
        {ui->颜色选择器3, ui->边框颜色_商品左右轮播},
        {ui->颜色选择器4, ui->价格颜色_商品左右展示轮播},
        {ui->颜色选择器5, ui->价格单位_商品左右展示轮播1},
        {ui->颜色选择器6, ui->价格单位_商品左右展示轮播2},
        {ui->颜色选择器7, ui->价格单位_商品左右展示轮播3},
    };
    for (const auto& [selector, box] : selectors) tieColorToBox(selector, box);

    connect(ui->按钮1, &QPushButton::clicked, this, &LeftRightCarouselGenerator::OpenColorPicker);
    connect(ui->按钮3, &QPushButton::clicked, this, &LeftRightCarouselGenerator::OpenProductExtractor);
    connect(ui->按钮2, &QPushButton::clicked, this, &LeftRightCarouselGenerator::HidePreview);
    connect(ui->按钮4, &QPushButton::clicked, this, &LeftRightCarouselGenerator::ShowPreview);
}

LeftRightCarouselGenerator::~LeftRightCarouselGenerator() = default;

// Each slot lists title, price, picture and link, in that order. The boxes are looked up by name
// on every call, and a name that does not exist on the form leaves a null pointer in its slot.
QList<ProductSlot> LeftRightCarouselGenerator::productSlots() const {
    QList<ProductSlot> list;
    for (const QString& name : slotNames()) {
        const auto box = [&](const char* field) {
            return findChild<QWidget*>(name + QString::fromUtf8(field) + suffix);
        };
        list.append({box("图片标题"), box("商品价格"), box("图片地址"), box("商品链接")});
    }
    return list;
}

void LeftRightCarouselGenerator::GenerateLeftRightCarouselCode() {
    // Slot words go in first, with their case kept; style words follow, case ignored,
    // and 价格单位颜色 must come before 价格单位, which it contains.
    QList<Replacement> slotWords;
    const QStringList names = slotNames();
    // Four fields for eight slots make 32 replacements. The word 左边第1个图片地址, for example, takes its
    // value from the box 左边第1个图片地址_商品左右展示轮播, so word and object name must be renamed together.
    for (const char* field : {"图片地址", "图片标题", "商品链接", "商品价格"})
        for (const QString& name : names) {
            const QString word = name + QString::fromUtf8(field);
            slotWords.append({word, findChild<QWidget*>(word + suffix)});
        }
    // The list order matters where one word begins another. With 元 as the unit, replacing 价格单位
    // first would turn 价格单位颜色 into 元颜色, and the colour would find nothing to replace.
    const QList<Replacement> styleWords{
        {QStringLiteral("轮播方式"), ui->承载内容_商品左右展示轮播},
        {QStringLiteral("背景颜色"), ui->背景颜色_商品左右轮播},
        {QStringLiteral("边框颜色"), ui->边框颜色_商品左右轮播},
        {QStringLiteral("需加到空间图片"), ui->需要加到空间图片编辑框_商品左右展示轮播},
        {QStringLiteral("价格单位颜色"), ui->价格单位颜色_商品左右展示轮播},
        {QStringLiteral("价格单位"), ui->价格单位_商品左右展示轮播},
        {QStringLiteral("价格颜色"), ui->价格颜色_商品左右展示轮播},
        {QStringLiteral("文字背景"), ui->价格单位_商品左右展示轮播1},
        {QStringLiteral("标题的颜色"), ui->价格单位_商品左右展示轮播2},
        {QStringLiteral("标题底部颜色"), ui->价格单位_商品左右展示轮播3},
    };
    QWidget* result = ui->替换文件编辑框_商品左右展示轮播;
    // The first pass starts from the untouched template, so pressing the button again rebuilds
    // everything. The second reads and writes the result box and so has to follow the first, whose
    // output it completes.
    fillTemplateInto(result, ui->原文件编辑框_商品左右展示轮播, slotWords, Qt::CaseSensitive);
    fillTemplateInto(result, result, styleWords, Qt::CaseInsensitive);
    MessageBox::show(QStringLiteral("生成成功！点击复制即可！"));
}

void LeftRightCarouselGenerator::CopyLeftRightCarouselCode() {
    // Copies what the result box holds now, including edits made by hand since the last
    // generation.
    copyCodeAndTell(BoxText::get(ui->替换文件编辑框_商品左右展示轮播),
                    QStringLiteral("复制成功！直接黏贴到网店即可"));
}

void LeftRightCarouselGenerator::ChooseCarouselMode(int index) {
    // The chosen text lands in the box that supplies 轮播方式, so it takes effect at the next
    // generation and code already built stays as it is. An index other than 0 or 1 leaves the
    // current mode in place.
    if (index == 0)
        BoxText::set(ui->承载内容_商品左右展示轮播, BoxText::get(ui->上下轮播编辑框_商品左右展示轮播));
    else if (index == 1)
        BoxText::set(ui->承载内容_商品左右展示轮播, BoxText::get(ui->渐变轮播编辑框_商品左右展示轮播));
}

void LeftRightCarouselGenerator::OpenColorPicker() { openWindow(WindowId::ColorPickerForCarousel); }

void LeftRightCarouselGenerator::OpenProductExtractor() { openWindow(WindowId::SlotProductExtractor); }

void LeftRightCarouselGenerator::HidePreview() { ui->分组框1->hide(); }

void LeftRightCarouselGenerator::ShowPreview() {
    ui->分组框1->show();
    // Showing alone keeps the old stacking order; raising puts the group above its sibling
    // controls.
    ui->分组框1->raise();
}
