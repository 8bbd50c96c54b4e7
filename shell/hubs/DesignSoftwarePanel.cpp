#include "shell/hubs/DesignSoftwarePanel.h"

#include "shell/Addresses.h"
#include "shell/WindowRegistry.h"
#include "ui_DesignSoftwarePanel.h"

REGISTER_WINDOW(DesignSoftwarePanel)

DesignSoftwarePanel::DesignSoftwarePanel(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::DesignSoftwarePanel>()) {
    ui->setupUi(this);
    const auto of = [](const char* name) {
        return Addresses::of(QStringLiteral("hubs.designSoftware.") + QString::fromUtf8(name));
    };
    ui->超级链接框1->setAddress(of("PS"));
    ui->超级链接框2->setAddress(of("在线PS"));
    ui->超级链接框3->setAddress(of("美图秀秀在线"));
    ui->超级链接框4->setAddress(of("美图秀秀在线"));
    ui->超级链接框5->setAddress(of("美图秀秀在线"));
    // "DW6" leads to the same online editor as the three above.
    ui->超级链接框6->setAddress(of("美图秀秀在线"));
    ui->超级链接框7->setAddress(of("语音计算器"));
    ui->超级链接框8->setAddress(of("短网址"));
}

DesignSoftwarePanel::~DesignSoftwarePanel() = default;
