#include "shell/hubs/EffectHub.h"

#include "shell/WindowIds.h"
#include "shell/WindowRegistry.h"
#include "ui_EffectHub.h"

REGISTER_WINDOW(EffectHub)

EffectHub::EffectHub(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::EffectHub>()) {
    ui->setupUi(this);
    connect(ui->按钮1, &QPushButton::clicked, this, &EffectHub::OpenBasicMenu);
    connect(ui->按钮2, &QPushButton::clicked, this, &EffectHub::OpenProMenu);
    connect(ui->按钮3, &QPushButton::clicked, this, &EffectHub::OpenTmallMenu);
}

EffectHub::~EffectHub() = default;

void EffectHub::OpenBasicMenu() { openWindow(WindowId::EffectMenuBasic); }
void EffectHub::OpenProMenu() { openWindow(WindowId::EffectMenuPro); }
void EffectHub::OpenTmallMenu() { openWindow(WindowId::EffectMenuTmall); }
