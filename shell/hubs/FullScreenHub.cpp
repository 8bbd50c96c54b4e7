#include "shell/hubs/FullScreenHub.h"

#include "shell/WindowIds.h"
#include "shell/WindowRegistry.h"
#include "shell/hubs/HubArt.h"
#include "ui_FullScreenHub.h"

REGISTER_WINDOW(FullScreenHub)

using HubArt::Lead;
using HubArt::Motif;

FullScreenHub::FullScreenHub(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::FullScreenHub>()) {
    ui->setupUi(this);
    HubArt::show(ui->图片框1, {Motif::ThumbnailsRow});
    HubArt::show(ui->图片框2, {Motif::Poster});
    HubArt::show(ui->图片框7, {Motif::Carousel});
    // 4 (dot navigation) and 7 (countdown on a single poster) have no generator.
    HubArt::show(ui->图片框3, {Motif::Carousel, {}, Lead::Nothing});
    HubArt::show(ui->图片框4, {Motif::ThumbnailsColumn});
    HubArt::show(ui->图片框10, {Motif::Flip, {}, Lead::Opens, 2});
    HubArt::show(ui->图片框5, {Motif::Countdown, {}, Lead::Nothing});
    HubArt::show(ui->图片框6, {Motif::Countdown});
    HubArt::show(ui->图片框9, {Motif::Marquee});
    HubArt::show(ui->图片框8, {Motif::Showcase});

    connect(ui->图片框1, &PictureBox::pressed, this, &FullScreenHub::OpenCarouselPresets);
    connect(ui->图片框2, &PictureBox::pressed, this, &FullScreenHub::OpenSinglePoster);
    connect(ui->图片框7, &PictureBox::pressed, this, &FullScreenHub::OpenCodeModuleCarousel);
    connect(ui->图片框4, &PictureBox::pressed, this, &FullScreenHub::OpenThumbnailCarousel);
    connect(ui->图片框10, &PictureBox::pressed, this, &FullScreenHub::OpenFlipPoster);
    connect(ui->图片框6, &PictureBox::pressed, this, &FullScreenHub::OpenCountdownCarousel);
    connect(ui->图片框9, &PictureBox::pressed, this, &FullScreenHub::OpenMarquee);
    connect(ui->图片框8, &PictureBox::pressed, this, &FullScreenHub::OpenFiveItemShowcase);
}

FullScreenHub::~FullScreenHub() = default;

void FullScreenHub::OpenCarouselPresets() { openWindow(WindowId::CarouselEffectGallery); }
void FullScreenHub::OpenSinglePoster() { openWindow(WindowId::SinglePosterGenerator); }
void FullScreenHub::OpenCodeModuleCarousel() { openWindow(WindowId::CodeModuleCarouselGenerator); }
void FullScreenHub::OpenThumbnailCarousel() { openWindow(WindowId::FullScreenCarouselGenerator); }
void FullScreenHub::OpenFlipPoster() { openWindow(WindowId::FlipPosterGenerator); }
void FullScreenHub::OpenCountdownCarousel() { openWindow(WindowId::FullScreenCarouselGenerator); }
void FullScreenHub::OpenMarquee() { openWindow(WindowId::ScrollBarGenerator); }
void FullScreenHub::OpenFiveItemShowcase() { openWindow(WindowId::FiveItemShowcaseGenerator); }
