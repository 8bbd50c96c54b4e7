/*
 * Shows four pictures with captions, one for each section of an item-detail page, and opens the
 * matching window when either is pressed. The constructor builds the form, draws the pictures and
 * connects the signals; the slots just pass a window id to openWindow().
 */
#include "shell/hubs/ItemDetailWizard.h"

#include "shell/WindowIds.h"
#include "shell/WindowRegistry.h"
#include "shell/hubs/HubArt.h"
#include "ui_ItemDetailWizard.h"

REGISTER_WINDOW(ItemDetailWizard)

using HubArt::Motif;

ItemDetailWizard::ItemDetailWizard(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::ItemDetailWizard>()) {
    ui->setupUi(this);
    // The empty caption is spelled out because the count of 4 comes last in Art; the calls below
    // keep the defaults.
    HubArt::show(ui->画板1, {Motif::Products, {}, HubArt::Lead::Opens, 4});
    HubArt::show(ui->画板2, {Motif::ThumbnailsColumn});
    HubArt::show(ui->画板3, {Motif::Reasons});
    HubArt::show(ui->画板4, {Motif::Footer});

    // A picture and its label share one slot, so both must be rewired together.
    connect(ui->画板1, &Canvas::pressed, this, &ItemDetailWizard::Open750Gallery);
    connect(ui->标签1, &PressableLabel::pressed, this, &ItemDetailWizard::Open750Gallery);
    connect(ui->画板2, &Canvas::pressed, this, &ItemDetailWizard::OpenMainDetail);
    connect(ui->标签2, &PressableLabel::pressed, this, &ItemDetailWizard::OpenMainDetail);
    connect(ui->画板3, &Canvas::pressed, this, &ItemDetailWizard::OpenShippingInfo);
    connect(ui->标签3, &PressableLabel::pressed, this, &ItemDetailWizard::OpenShippingInfo);
    connect(ui->画板4, &Canvas::pressed, this, &ItemDetailWizard::OpenFooterInfo);
    connect(ui->标签4, &PressableLabel::pressed, this, &ItemDetailWizard::OpenFooterInfo);
}

// Defined here, where the Ui class is complete, because unique_ptr needs that to delete it.
ItemDetailWizard::~ItemDetailWizard() = default;

void ItemDetailWizard::Open750Gallery() { openWindow(WindowId::Module750Gallery); }
void ItemDetailWizard::OpenMainDetail() { openWindow(WindowId::ItemMainDetail); }
void ItemDetailWizard::OpenShippingInfo() { openWindow(WindowId::ItemShippingInfo); }
void ItemDetailWizard::OpenFooterInfo() { openWindow(WindowId::ItemFooterInfo); }
