/*
 * Shows a tall panel of module previews and opens the window that belongs to the one pressed. The
 * constructor draws the pictures, sets up the scroll bar and connects both; from then on the slots
 * do the work. Scrolling has a single path: the wheel is handed to the bar, the bar reports a new
 * value, and MovePanel() moves the panel to match. A new preview needs a drawing, a connection and
 * a slot that agree with one another.
 */
#include "shell/hubs/Module950Gallery.h"

#include <QApplication>
#include <QWheelEvent>

#include "shell/WindowIds.h"
#include "shell/WindowRegistry.h"
#include "shell/hubs/HubArt.h"
#include "shell/hubs/ScrolledPanel.h"
#include "ui_Module950Gallery.h"

REGISTER_WINDOW(Module950Gallery)

using HubArt::Lead;
using HubArt::Motif;

Module950Gallery::Module950Gallery(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::Module950Gallery>()) {
    ui->setupUi(this);
    // Makes Qt fill the panel with its palette's window colour, which the next line derives from
    // the light grey given.
    ui->图片框17->setAutoFillBackground(true);
    ui->图片框17->setPalette(QPalette(QColor(0xF3, 0xF5, 0xF8)));
    // The trailing number overrides the motif's own count. Calls that stop after the caption, like
    // the one for 图片框3, get Lead::Opens and a count of 0.
    HubArt::show(ui->图片框2, {Motif::Products, QStringLiteral("商品模块 样式一"), Lead::Opens, 4});
    HubArt::show(ui->图片框57, {Motif::Products, QStringLiteral("商品模块 样式二"), Lead::Opens, 3});
    HubArt::show(ui->图片框3, {Motif::Mask, QStringLiteral("五图不规则遮罩")});
    HubArt::show(ui->图片框4, {Motif::Flip, QStringLiteral("6图不规则正反切换"), Lead::Opens, 3});
    HubArt::show(ui->图片框13, {Motif::Marquee, QStringLiteral("卡图轮播")});
    HubArt::show(ui->图片框19, {Motif::Products, QStringLiteral("12小图展示"), Lead::Opens, 12});
    HubArt::show(ui->图片框20, {Motif::Blinds, QStringLiteral("百叶窗渐变模块")});
    HubArt::show(ui->图片框21, {Motif::Carousel, QStringLiteral("950轮播底部文字卡盘")});
    HubArt::show(ui->图片框22, {Motif::Flip, QStringLiteral("950图片翻转特效"), Lead::Opens, 2});
    HubArt::show(ui->图片框31, {Motif::Reasons, QStringLiteral("促销模板 多个推荐理由")});
    HubArt::show(ui->图片框32, {Motif::Enlarge, QStringLiteral("触控加边")});
    HubArt::show(ui->图片框36, {Motif::Compare, QStringLiteral("五组对比轮播")});
    HubArt::show(ui->图片框37, {Motif::Marquee, QStringLiteral("商品左右轮播展示")});
    HubArt::show(ui->图片框58, {Motif::Flip, QStringLiteral("正反图切换 一排三张"), Lead::Opens, 3});
    HubArt::show(ui->图片框59, {Motif::PictureRow, QStringLiteral("一排三张无字"), Lead::Opens, 3});
    HubArt::show(ui->图片框60, {Motif::Enlarge, QStringLiteral("自定义无限扩大")});
    HubArt::show(ui->图片框61, {Motif::Stage, QStringLiteral("八位立体感特效模块")});
    // Lead::Nothing greys the picture, and it has no connection below. Giving it a window means
    // changing both.
    HubArt::show(ui->图片框30, {Motif::Plain, QStringLiteral("更多模块"), Lead::Nothing});

    // The bar reaches the panel's whole height.
    ui->纵向滚动条1->setMaximum(ui->图片框17->height());
    ui->纵向滚动条1->setSingleStep(40);
    // Paging moves by the form's height as setupUi() left it, so this has to come after that call.
    ui->纵向滚动条1->setPageStep(height());

    // Both product styles share one slot, which isn't told which of the two was pressed.
    connect(ui->图片框2, &PictureBox::pressed, this, &Module950Gallery::Open950ModuleGenerator);
    connect(ui->图片框57, &PictureBox::pressed, this, &Module950Gallery::Open950ModuleGenerator);
    connect(ui->图片框3, &PictureBox::pressed, this, &Module950Gallery::OpenFivePictureMask);
    connect(ui->图片框4, &PictureBox::pressed, this, &Module950Gallery::OpenSixPictureFlip);
    connect(ui->图片框13, &PictureBox::pressed, this, &Module950Gallery::OpenCardCarousel);
    connect(ui->图片框19, &PictureBox::pressed, this, &Module950Gallery::OpenTwelvePictures);
    connect(ui->图片框20, &PictureBox::pressed, this, &Module950Gallery::OpenBlinds);
    connect(ui->图片框21, &PictureBox::pressed, this, &Module950Gallery::OpenSlideCaptionSample);
    connect(ui->图片框22, &PictureBox::pressed, this, &Module950Gallery::OpenPictureFlip);
    connect(ui->图片框31, &PictureBox::pressed, this, &Module950Gallery::OpenPromoReasons);
    connect(ui->图片框32, &PictureBox::pressed, this, &Module950Gallery::OpenHoverBorder);
    connect(ui->图片框36, &PictureBox::pressed, this, &Module950Gallery::OpenFiveGroupCompare);
    connect(ui->图片框37, &PictureBox::pressed, this, &Module950Gallery::OpenLeftRightCarousel);
    connect(ui->图片框58, &PictureBox::pressed, this, &Module950Gallery::OpenFlipRow);
    connect(ui->图片框59, &PictureBox::pressed, this, &Module950Gallery::OpenFlipRowPlain);
    connect(ui->图片框60, &PictureBox::pressed, this, &Module950Gallery::OpenHoverEnlarge);
    connect(ui->图片框61, &PictureBox::pressed, this, &Module950Gallery::OpenEightPictureStage);
    // Connected after the range is set, so the setup above doesn't move the panel through this
    // slot.
    connect(ui->纵向滚动条1, &QScrollBar::valueChanged, this, &Module950Gallery::MovePanel);
}

// The form is deleted here because its class is incomplete in the header.
Module950Gallery::~Module950Gallery() = default;

// Lets the wheel scroll while the pointer is over the gallery and not just over the bar.
// sendEvent() delivers at once and doesn't take ownership, and the bar's accept or ignore stays on
// the same event object.
void Module950Gallery::wheelEvent(QWheelEvent* event) { QApplication::sendEvent(ui->纵向滚动条1, event); }

void Module950Gallery::Open950ModuleGenerator() { openWindow(WindowId::ProductBlockModuleGenerator); }
void Module950Gallery::OpenFivePictureMask() { openWindow(WindowId::FivePictureMaskGenerator); }
void Module950Gallery::OpenSixPictureFlip() { openWindow(WindowId::SixPictureFlipGenerator); }
void Module950Gallery::OpenCardCarousel() { openWindow(WindowId::CardCarouselGenerator); }
// Opens a notice, whereas most slots here lead to a generator.
void Module950Gallery::OpenTwelvePictures() { openWindow(WindowId::TwelvePictureNotice); }
void Module950Gallery::OpenBlinds() { openWindow(WindowId::BlindsGenerator); }
// Leads to a sample window, not a generator.
void Module950Gallery::OpenSlideCaptionSample() { openWindow(WindowId::SlideCaptionSample); }
void Module950Gallery::OpenPictureFlip() { openWindow(WindowId::PictureFlip950Generator); }
void Module950Gallery::OpenPromoReasons() { openWindow(WindowId::PromoReasonsGenerator); }
void Module950Gallery::OpenHoverBorder() { openWindow(WindowId::HoverBorderGenerator); }
void Module950Gallery::OpenFiveGroupCompare() { openWindow(WindowId::FiveGroupCompareGenerator); }
void Module950Gallery::OpenLeftRightCarousel() { openWindow(WindowId::LeftRightCarouselGenerator); }
void Module950Gallery::OpenFlipRow() { openWindow(WindowId::FlipRowGenerator); }
void Module950Gallery::OpenFlipRowPlain() { openWindow(WindowId::FlipRowPlainGenerator); }
void Module950Gallery::OpenHoverEnlarge() { openWindow(WindowId::HoverEnlargeGenerator); }
void Module950Gallery::OpenEightPictureStage() { openWindow(WindowId::EightPictureStageGenerator); }

// Drops the number that valueChanged carries and hands over the bar itself along with the panel.
// Since it depends on no argument, it can be called at any time after setupUi().
void Module950Gallery::MovePanel() { ScrolledPanel::follow(ui->图片框17, ui->纵向滚动条1); }
