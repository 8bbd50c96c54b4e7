#include "shell/hubs/EffectMenu.h"

#include "shell/WindowIds.h"
#include "shell/WindowRegistry.h"
#include "shell/hubs/HubArt.h"
#include "ui_EffectMenu.h"

REGISTER_WINDOW_AS("EffectMenuBasic", new EffectMenu(QStringLiteral("特效模块基础版"),
                                                     QStringLiteral("正反切换 一排三张（有字）")))
REGISTER_WINDOW_AS("EffectMenuPro",
                   new EffectMenu(QStringLiteral("特效模块专业版"), QStringLiteral("正反切换 一排三张")))
REGISTER_WINDOW_AS("EffectMenuTmall",
                   new EffectMenu(QStringLiteral("特效模块天猫版"), QStringLiteral("正反切换 一排三张")))

using HubArt::Lead;
using HubArt::Motif;

EffectMenu::EffectMenu(const QString& title, const QString& flipRowCaption, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::EffectMenu>()) {
    ui->setupUi(this);
    setWindowTitle(title);
    ui->按钮2->setText(flipRowCaption);
    HubArt::show(ui->图片框1, {Motif::Marquee, {}, Lead::Static});
    HubArt::show(ui->图片框2, {Motif::Flip, {}, Lead::Static});
    HubArt::show(ui->图片框3, {Motif::PictureRow, {}, Lead::Static, 3});
    HubArt::show(ui->图片框4, {Motif::Products, {}, Lead::Static, 4});
    HubArt::show(ui->图片框5, {Motif::Enlarge, {}, Lead::Static});
    HubArt::show(ui->图片框6, {Motif::Mask, {}, Lead::Static});
    HubArt::show(ui->图片框7, {Motif::ServiceBar, {}, Lead::Static});
    HubArt::show(ui->图片框8, {Motif::Stage, {}, Lead::Static});
    HubArt::show(ui->图片框9, {Motif::Blinds, {}, Lead::Static});
    HubArt::show(ui->图片框10, {Motif::Compare, {}, Lead::Static});

    connect(ui->按钮1, &QPushButton::clicked, this, &EffectMenu::OpenScrollBar);
    connect(ui->按钮2, &QPushButton::clicked, this, &EffectMenu::OpenFlipRow);
    connect(ui->按钮3, &QPushButton::clicked, this, &EffectMenu::OpenFlipRowPlain);
    connect(ui->按钮4, &QPushButton::clicked, this, &EffectMenu::OpenSeamlessJoin);
    connect(ui->按钮5, &QPushButton::clicked, this, &EffectMenu::OpenHoverEnlarge);
    connect(ui->按钮6, &QPushButton::clicked, this, &EffectMenu::OpenSixPictureFlip);
    connect(ui->按钮7, &QPushButton::clicked, this, &EffectMenu::OpenServiceBar);
    connect(ui->按钮8, &QPushButton::clicked, this, &EffectMenu::OpenEightPictureStage);
    connect(ui->按钮9, &QPushButton::clicked, this, &EffectMenu::OpenBlinds);
    connect(ui->按钮10, &QPushButton::clicked, this, &EffectMenu::OpenFiveGroupCompare);
}

EffectMenu::~EffectMenu() = default;

void EffectMenu::OpenScrollBar() { openWindow(WindowId::ScrollBarGenerator); }
void EffectMenu::OpenFlipRow() { openWindow(WindowId::FlipRowGenerator); }
void EffectMenu::OpenFlipRowPlain() { openWindow(WindowId::FlipRowPlainGenerator); }
void EffectMenu::OpenSeamlessJoin() { openWindow(WindowId::SeamlessJoinGenerator); }
void EffectMenu::OpenHoverEnlarge() { openWindow(WindowId::HoverEnlargeGenerator); }
void EffectMenu::OpenSixPictureFlip() { openWindow(WindowId::SixPictureFlipGenerator); }
void EffectMenu::OpenServiceBar() { openWindow(WindowId::ServiceBar950Generator); }
void EffectMenu::OpenEightPictureStage() { openWindow(WindowId::EightPictureStageGenerator); }
void EffectMenu::OpenBlinds() { openWindow(WindowId::BlindsGenerator); }
void EffectMenu::OpenFiveGroupCompare() { openWindow(WindowId::FiveGroupCompareGenerator); }
