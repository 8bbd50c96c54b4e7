/*
 * Turns five pressable labels into actions: one opens a window of the program, the other four open
 * web pages. The constructor builds the form first, draws one picture, then connects the labels.
 * The page slots share one path: a key goes to Addresses::of and the result to Shell::openUrl.
 */
#include "shell/hubs/ShopSignHub.h"

#include "platform/Shell.h"
#include "shell/Addresses.h"
#include "shell/WindowIds.h"
#include "shell/WindowRegistry.h"
#include "shell/hubs/HubArt.h"
#include "ui_ShopSignHub.h"

REGISTER_WINDOW(ShopSignHub)

ShopSignHub::ShopSignHub(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::ShopSignHub>()) {
    ui->setupUi(this);
    HubArt::show(ui->图片框1, {HubArt::Motif::ShopSign, {}, HubArt::Lead::Static});

    // These pointers are set by setupUi, so connecting earlier would read uninitialised members.
    connect(ui->透明标签1, &PressableLabel::pressed, this, &ShopSignHub::OpenColorTool);
    connect(ui->标签3, &PressableLabel::pressed, this, &ShopSignHub::OpenDemoVideo);
    connect(ui->标签4, &PressableLabel::pressed, this, &ShopSignHub::OpenDesignerService);
    connect(ui->标签5, &PressableLabel::pressed, this, &ShopSignHub::OpenSignMaker);
    connect(ui->标签6, &PressableLabel::pressed, this, &ShopSignHub::OpenSignMaterials);
}

ShopSignHub::~ShopSignHub() = default;

void ShopSignHub::OpenColorTool() { openWindow(WindowId::ShopSignBackgroundMaker); }
void ShopSignHub::OpenDemoVideo() {
    // The key is resolved at each press, so no address is stored in this widget.
    Shell::openUrl(Addresses::of(QStringLiteral("hubs.shopSign.demoVideo")));
}
void ShopSignHub::OpenDesignerService() {
    Shell::openUrl(Addresses::of(QStringLiteral("hubs.shopSign.designerService")));
}
void ShopSignHub::OpenSignMaker() {
    Shell::openUrl(Addresses::of(QStringLiteral("hubs.shopSign.signMaker")));
}
void ShopSignHub::OpenSignMaterials() {
    Shell::openUrl(Addresses::of(QStringLiteral("hubs.shopSign.signMaterials")));
}
