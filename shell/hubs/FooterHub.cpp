#include "shell/hubs/FooterHub.h"

#include "shell/WindowIds.h"
#include "shell/WindowRegistry.h"
#include "shell/hubs/HubArt.h"
#include "ui_FooterHub.h"

REGISTER_WINDOW(FooterHub)

FooterHub::FooterHub(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::FooterHub>()) {
    ui->setupUi(this);
    HubArt::show(ui->图片框2, {HubArt::Motif::Footer, QStringLiteral("尾部 1号"), HubArt::Lead::Opens, 4});
    HubArt::show(ui->图片框1, {HubArt::Motif::Footer, QStringLiteral("尾部 2号"), HubArt::Lead::Opens, 3});
    HubArt::show(ui->图片框3, {HubArt::Motif::Footer, QStringLiteral("尾部 3号"), HubArt::Lead::Opens, 5});
    HubArt::show(ui->图片框4, {HubArt::Motif::Footer, QStringLiteral("尾部 4号"), HubArt::Lead::Opens, 2});
    HubArt::show(ui->图片框5, {HubArt::Motif::Footer, QStringLiteral("尾部 5号"), HubArt::Lead::Opens, 6});

    connect(ui->图片框2, &PictureBox::pressed, this, &FooterHub::OpenFooter1);
    connect(ui->图片框1, &PictureBox::pressed, this, &FooterHub::OpenFooter2);
    connect(ui->图片框3, &PictureBox::pressed, this, &FooterHub::OpenFooter3);
    connect(ui->图片框4, &PictureBox::pressed, this, &FooterHub::OpenFooter4);
    connect(ui->图片框5, &PictureBox::pressed, this, &FooterHub::OpenFooter5);
}

FooterHub::~FooterHub() = default;

void FooterHub::OpenFooter1() {
    // The second service-bar generator makes the first footer; only opened from here it says so.
    openWindow(WindowId::ServiceBar950Generator2, {.title = QStringLiteral("尾部制作 1号 ")});
}
void FooterHub::OpenFooter2() { openWindow(WindowId::FooterGenerator2); }
void FooterHub::OpenFooter3() { openWindow(WindowId::FooterGenerator3); }
void FooterHub::OpenFooter4() { openWindow(WindowId::FooterGenerator4); }
void FooterHub::OpenFooter5() { openWindow(WindowId::FooterGenerator5); }
