/*
 * Shows an advert with two links and a picture that opens the service's page when pressed, taking
 * the addresses from the Addresses table by key.
 */
#include "CutoutServiceAdvert.h"

#include "platform/Shell.h"
#include "shell/Addresses.h"
#include "shell/WindowRegistry.h"
#include "ui_CutoutServiceAdvert.h"

REGISTER_WINDOW(CutoutServiceAdvert)

CutoutServiceAdvert::CutoutServiceAdvert(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::CutoutServiceAdvert>()) {
    ui->setupUi(this);
    // The hand cursor marks the picture as something to press, as on a link.
    ui->图片框1->setCursor(Qt::PointingHandCursor);
    ui->超级链接框1->setAddress(Addresses::of(QStringLiteral("tools.cutoutAdvert1")));
    ui->超级链接框2->setAddress(Addresses::of(QStringLiteral("tools.cutoutAdvert2")));
    connect(ui->图片框1, &PictureBox::pressed, this, &CutoutServiceAdvert::OpenCutoutServicePage);
}

CutoutServiceAdvert::~CutoutServiceAdvert() = default;

void CutoutServiceAdvert::OpenCutoutServicePage() {
    Shell::openUrl(Addresses::of(QStringLiteral("tools.cutoutService")));
}
