/*
 * Shows a map of a shop's home page whose parts open the window that makes them. Each part is a
 * canvas with artwork, most with a caption label on top, and both lead to the same slot. The slots
 * only pass an id to the registry, so a second press raises the window that is already open.
 */
#include "shell/hubs/DecorationWizard.h"

#include "shell/WindowIds.h"
#include "shell/WindowRegistry.h"
#include "shell/hubs/HubArt.h"
#include "ui_DecorationWizard.h"

REGISTER_WINDOW(DecorationWizard)

using HubArt::Motif;

DecorationWizard::DecorationWizard(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::DecorationWizard>()) {
    // Creates the canvases and labels that everything below works on, so it has to stay first.
    ui->setupUi(this);
    // The artwork goes to the canvases by number, and each motif has to suit the window that
    // canvas opens further down.
    HubArt::showUnderLabel(ui->画板1, {Motif::Navigation});
    HubArt::showUnderLabel(ui->画板2, {Motif::ShopSign});
    HubArt::showUnderLabel(ui->画板3, {Motif::Carousel});
    // Same motif as canvas 9 but with 10 as the last value instead of 3; this one leads to the 950
    // gallery, the other to the 750 gallery.
    HubArt::showUnderLabel(ui->画板4, {Motif::Products, {}, HubArt::Lead::Opens, 10});
    HubArt::showUnderLabel(ui->画板5, {Motif::Footer});
    HubArt::showUnderLabel(ui->画板6, {Motif::FloatingService});
    HubArt::showUnderLabel(ui->画板7, {Motif::FloatingService});
    HubArt::showUnderLabel(ui->画板8, {Motif::CategoryColumn});
    HubArt::showUnderLabel(ui->画板9, {Motif::Products, {}, HubArt::Lead::Opens, 3});
    // This caption has no action of its own; a press on it falls through to the module under it.
    ui->透明标签5->setAttribute(Qt::WA_TransparentForMouseEvents);

    // A caption lying on a canvas takes the press itself, so both need a connection. Their numbers
    // do not run in step: canvas 1 goes with label 2, canvas 2 with label 1, canvas 5 with label
    // 8. Check the slot, not the number, when changing a pair.
    connect(ui->画板1, &Canvas::pressed, this, &DecorationWizard::OpenNavigationHub);
    connect(ui->透明标签2, &PressableLabel::pressed, this, &DecorationWizard::OpenNavigationHub);
    connect(ui->画板2, &Canvas::pressed, this, &DecorationWizard::OpenShopSignHub);
    connect(ui->透明标签1, &PressableLabel::pressed, this, &DecorationWizard::OpenShopSignHub);
    connect(ui->画板3, &Canvas::pressed, this, &DecorationWizard::OpenFullScreenHub);
    connect(ui->透明标签3, &PressableLabel::pressed, this, &DecorationWizard::OpenFullScreenHub);
    connect(ui->画板4, &Canvas::pressed, this, &DecorationWizard::Open950Gallery);
    connect(ui->透明标签4, &PressableLabel::pressed, this, &DecorationWizard::Open950Gallery);
    connect(ui->画板5, &Canvas::pressed, this, &DecorationWizard::OpenFooterHub);
    connect(ui->透明标签8, &PressableLabel::pressed, this, &DecorationWizard::OpenFooterHub);
    // Two canvases and two labels, 9 and 10, share this one slot, so all four open the same
    // generator.
    connect(ui->画板6, &Canvas::pressed, this, &DecorationWizard::OpenFloatingService);
    connect(ui->画板7, &Canvas::pressed, this, &DecorationWizard::OpenFloatingService);
    connect(ui->透明标签9, &PressableLabel::pressed, this, &DecorationWizard::OpenFloatingService);
    connect(ui->透明标签10, &PressableLabel::pressed, this, &DecorationWizard::OpenFloatingService);
    // The numbers cross here as well: canvas 8 belongs to label 7, and canvas 9 to label 6.
    connect(ui->画板8, &Canvas::pressed, this, &DecorationWizard::Open190Gallery);
    connect(ui->透明标签7, &PressableLabel::pressed, this, &DecorationWizard::Open190Gallery);
    connect(ui->画板9, &Canvas::pressed, this, &DecorationWizard::Open750Gallery);
    connect(ui->透明标签6, &PressableLabel::pressed, this, &DecorationWizard::Open750Gallery);
}

DecorationWizard::~DecorationWizard() = default;

// The result is not used: if nothing registered the id, the registry returns null and the press
// has no visible effect.
void DecorationWizard::OpenNavigationHub() { openWindow(WindowId::NavigationHub); }
void DecorationWizard::OpenShopSignHub() { openWindow(WindowId::ShopSignHub); }
void DecorationWizard::OpenFullScreenHub() { openWindow(WindowId::FullScreenHub); }
void DecorationWizard::Open950Gallery() { openWindow(WindowId::Module950Gallery); }
void DecorationWizard::OpenFooterHub() { openWindow(WindowId::FooterHub); }
void DecorationWizard::OpenFloatingService() { openWindow(WindowId::FloatingServiceGenerator); }
void DecorationWizard::Open190Gallery() { openWindow(WindowId::Module190Gallery); }
void DecorationWizard::Open750Gallery() { openWindow(WindowId::Module750Gallery); }
