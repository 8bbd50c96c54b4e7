#include "shell/hubs/ServiceBarHub.h"

#include "shell/WindowIds.h"
#include "shell/WindowRegistry.h"
#include "shell/hubs/HubArt.h"
#include "ui_ServiceBarHub.h"

REGISTER_WINDOW(ServiceBarHub)

ServiceBarHub::ServiceBarHub(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::ServiceBarHub>()) {
    ui->setupUi(this);
    HubArt::show(ui->图片框1, {HubArt::Motif::ServiceBar, QStringLiteral("客服条 1号")});
    HubArt::show(ui->图片框2, {HubArt::Motif::ServiceBar, QStringLiteral("客服条 2号")});
    HubArt::show(ui->图片框3, {HubArt::Motif::ServiceBar, QStringLiteral("客服条 3号")});

    connect(ui->图片框1, &PictureBox::pressed, this, &ServiceBarHub::OpenServiceBar1);
    connect(ui->图片框2, &PictureBox::pressed, this, &ServiceBarHub::OpenServiceBar2);
    connect(ui->图片框3, &PictureBox::pressed, this, &ServiceBarHub::OpenServiceBar3);
}

// Defined here because the unique_ptr must see the complete Ui type to delete it, and the header
// only forward-declares that type.
ServiceBarHub::~ServiceBarHub() = default;

void ServiceBarHub::OpenServiceBar1() { openWindow(WindowId::ServiceBar950Generator); }
void ServiceBarHub::OpenServiceBar2() { openWindow(WindowId::ServiceBar950Generator2); }
void ServiceBarHub::OpenServiceBar3() { openWindow(WindowId::ServiceBar950Generator3); }
