#include "FooterGenerator2.h"

#include "common/ColorBox.h"
#include "shell/WindowRegistry.h"
#include "shell/hubs/PreviewArt.h"
#include "ui_FooterGenerator2.h"

REGISTER_WINDOW(FooterGenerator2)

FooterGenerator2::FooterGenerator2(QWidget* parent)
    : FooterWindow(parent), ui(std::make_unique<Ui::FooterGenerator2>()) {
    ui->setupUi(this);
    HubArt::showPreview(ui->图片框1, HubArt::Preview::FooterLinkBar);
    loadWindowFragments();
    tieColorToBox(ui->颜色选择器1, ui->编辑框4);
    connect(ui->按钮1, &QPushButton::clicked, this, &FooterGenerator2::GenerateFooterCode);
}

FooterGenerator2::~FooterGenerator2() = default;

QWidget* FooterGenerator2::templateBox() const { return ui->编辑框1; }

QWidget* FooterGenerator2::outputBox() const { return ui->编辑框2; }

// Box 3 holds the text to look for and box 4, which the colour picker is paired with, its
// replacement.
QList<FooterColourPair> FooterGenerator2::colourPairs() const { return {{ui->编辑框3, ui->编辑框4}}; }
