/*
 * Sets up the picture window's own widgets and then hands its output box to the shared base, which
 * connects and runs everything else.
 */
#include "generators/home/NavBarPictureCssGenerator.h"

#include "shell/WindowRegistry.h"
#include "ui_NavBarPictureCssGenerator.h"

REGISTER_WINDOW(NavBarPictureCssGenerator)

NavBarPictureCssGenerator::NavBarPictureCssGenerator(QWidget* parent)
    : NavBarCssGenerator(Backgrounds::Pictures, parent),
      ui(std::make_unique<Ui::NavBarPictureCssGenerator>()) {
    ui->setupUi(this);
    wire(ui->编辑框37);
}

NavBarPictureCssGenerator::~NavBarPictureCssGenerator() = default;
