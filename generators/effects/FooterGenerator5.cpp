#include "FooterGenerator5.h"

#include "common/ColorBox.h"
#include "shell/WindowRegistry.h"
#include "shell/hubs/PreviewArt.h"
#include "ui_FooterGenerator5.h"

REGISTER_WINDOW(FooterGenerator5)

FooterGenerator5::FooterGenerator5(QWidget* parent)
    : FooterWindow(parent), ui(std::make_unique<Ui::FooterGenerator5>()) {
    ui->setupUi(this);
    HubArt::showPreview(ui->图片框1, HubArt::Preview::FooterStarBar);
    loadWindowFragments();
    tieColorToBox(ui->颜色选择器1, ui->编辑框8);
    tieColorToBox(ui->颜色选择器2, ui->编辑框9);
    tieColorToBox(ui->颜色选择器4, ui->编辑框10);
    tieColorToBox(ui->颜色选择器5, ui->编辑框12);
    tieColorToBox(ui->颜色选择器6, ui->编辑框13);
    connect(ui->按钮1, &QPushButton::clicked, this, &FooterGenerator5::GenerateFooterCode);
}

FooterGenerator5::~FooterGenerator5() = default;

QWidget* FooterGenerator5::templateBox() const { return ui->编辑框6; }

QWidget* FooterGenerator5::outputBox() const { return ui->编辑框7; }

// Find box first, colour box second. The colour boxes do not follow the picker order: picker 1 is
// paired with box 8, which replaces the text of find box 4, not of box 1.
QList<FooterColourPair> FooterGenerator5::colourPairs() const {
    return {{ui->编辑框1, ui->编辑框13},
            {ui->编辑框2, ui->编辑框9},
            {ui->编辑框3, ui->编辑框10},
            {ui->编辑框4, ui->编辑框8},
            {ui->编辑框5, ui->编辑框12}};
}
