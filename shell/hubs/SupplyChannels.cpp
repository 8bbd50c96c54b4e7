/*
 * Connects the form's single button to a slot that looks up an address by key and hands it to
 * Shell::openUrl. The lookup happens on each click, not at construction.
 */
#include "shell/hubs/SupplyChannels.h"

#include "platform/Shell.h"
#include "shell/Addresses.h"
#include "shell/WindowRegistry.h"
#include "ui_SupplyChannels.h"

REGISTER_WINDOW(SupplyChannels)

SupplyChannels::SupplyChannels(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::SupplyChannels>()) {
    ui->setupUi(this);
    connect(ui->按钮1, &QPushButton::clicked, this, &SupplyChannels::OpenWholesaleSite);
}

SupplyChannels::~SupplyChannels() = default;

void SupplyChannels::OpenWholesaleSite() {
    Shell::openUrl(Addresses::of(QStringLiteral("hubs.supply.wholesale")));
}
