/*
 * Supplies the form, the sample addresses and the slide code storage for the carousel logic of its
 * base class. The form must be set up before wire(), which looks controls up by name and aborts
 * when one is absent.
 */
#include "generators/home/FullScreenCarouselGenerator.h"

#include "shell/Addresses.h"
#include "shell/Globals.h"
#include "shell/WindowRegistry.h"
#include "ui_FullScreenCarouselGenerator.h"

REGISTER_WINDOW(FullScreenCarouselGenerator)

FullScreenCarouselGenerator::FullScreenCarouselGenerator(QWidget* parent)
    : FullScreenCarouselWindow(parent), ui(std::make_unique<Ui::FullScreenCarouselGenerator>()) {
    ui->setupUi(this);
    const QString sample = Addresses::of(QStringLiteral("home.sample.slidePicture"));
    for (QLineEdit* box : {ui->大图链接1, ui->小图链接1, ui->大图链接2, ui->小图链接2}) box->setText(sample);
    ui->左箭头->setText(Addresses::of(QStringLiteral("home.sample.arrowLeft")));
    ui->右箭头->setText(Addresses::of(QStringLiteral("home.sample.arrowRight")));
    wire();
    SetPanelScrollRange();
    connect(ui->纵向滚动条1, &QScrollBar::valueChanged, this, &FullScreenCarouselGenerator::ScrollPanel);
}

FullScreenCarouselGenerator::~FullScreenCarouselGenerator() = default;

FullScreenCarouselWindow::SlideCodes& FullScreenCarouselGenerator::fixedSlideCodes() {
    return globals()->carouselFixedSlideCodes;
}

// The bar's value is used directly as a pixel offset: a panel 1200 high gives a maximum of 600,
// and position 120 puts its top at -120.
void FullScreenCarouselGenerator::SetPanelScrollRange() {
    ui->纵向滚动条1->setMaximum(ui->图片框2->height() / 2);
}

void FullScreenCarouselGenerator::ScrollPanel(int position) {
    ui->图片框2->move(ui->图片框2->x(), -position);
}
