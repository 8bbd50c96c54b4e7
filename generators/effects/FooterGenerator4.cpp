#include "FooterGenerator4.h"

#include "common/ColorBox.h"
#include "shell/WindowRegistry.h"
#include "shell/hubs/PreviewArt.h"
#include "ui_FooterGenerator4.h"

REGISTER_WINDOW(FooterGenerator4)

FooterGenerator4::FooterGenerator4(QWidget* parent)
    : FooterWindow(parent), ui(std::make_unique<Ui::FooterGenerator4>()) {
    ui->setupUi(this);
    HubArt::showPreview(ui->图片框1, HubArt::Preview::FooterIconRow);
    loadWindowFragments();
    tieColorToBox(ui->颜色选择器1, ui->编辑框4);
    tieColorToBox(ui->颜色选择器2, ui->编辑框7);
    tieColorToBox(ui->颜色选择器3, ui->编辑框8);
    tieColorToBox(ui->颜色选择器4, ui->编辑框10);
    connect(ui->按钮1, &QPushButton::clicked, this, &FooterGenerator4::GenerateFooterCode);
}

FooterGenerator4::~FooterGenerator4() = default;

QWidget* FooterGenerator4::templateBox() const { return ui->编辑框2; }

QWidget* FooterGenerator4::outputBox() const { return ui->编辑框6; }

QList<FooterColourPair> FooterGenerator4::colourPairs() const {
    // The box beside "顶部条颜色" colours what the template marks "回到顶部颜色" and the
    // other way round. The template holds no "收藏店铺的原色": the colour chosen for the
    // favourite cell changes nothing, and the cell keeps its own colour.
    return {{ui->编辑框1, ui->编辑框4},
            {ui->编辑框3, ui->编辑框7},
            {ui->编辑框5, ui->编辑框8},
            {ui->编辑框9, ui->编辑框10}};
}
