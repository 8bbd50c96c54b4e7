/*
 * Shows a static form whose one link gets its address by key from Addresses after setupUi has
 * created the label.
 */
#include "shell/hubs/ShopOpeningGuide.h"

#include "shell/Addresses.h"
#include "shell/WindowRegistry.h"
#include "ui_ShopOpeningGuide.h"

REGISTER_WINDOW(ShopOpeningGuide)

ShopOpeningGuide::ShopOpeningGuide(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::ShopOpeningGuide>()) {
    ui->setupUi(this);
    ui->超级链接框1->setAddress(Addresses::of(QStringLiteral("hubs.shopOpening.moreAdvice")));
}

ShopOpeningGuide::~ShopOpeningGuide() = default;
