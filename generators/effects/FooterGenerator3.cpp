#include "FooterGenerator3.h"

#include "common/ColorBox.h"
#include "shell/WindowRegistry.h"
#include "shell/hubs/PreviewArt.h"
#include "ui_FooterGenerator3.h"

REGISTER_WINDOW(FooterGenerator3)

FooterGenerator3::FooterGenerator3(QWidget* parent)
    : FooterWindow(parent), ui(std::make_unique<Ui::FooterGenerator3>()) {
    ui->setupUi(this);
    HubArt::showPreview(ui->图片框1, HubArt::Preview::FooterServiceCentre);
    loadWindowFragments();
    tieColorToBox(ui->颜色选择器1, ui->编辑框4);
    connect(ui->按钮1, &QPushButton::clicked, this, &FooterGenerator3::GenerateFooterCode);
}

FooterGenerator3::~FooterGenerator3() = default;

QWidget* FooterGenerator3::templateBox() const { return ui->编辑框1; }

QWidget* FooterGenerator3::outputBox() const { return ui->编辑框3; }

// The find text sits in box 2 here, because box 3 is the output; box 4 is the one paired with the
// picker.
QList<FooterColourPair> FooterGenerator3::colourPairs() const { return {{ui->编辑框2, ui->编辑框4}}; }
