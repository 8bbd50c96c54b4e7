/*
 * Fills a widget from its form and adds no connections, so the window has no behaviour of its own.
 */
#include "shell/hubs/TwelvePictureNotice.h"

#include "shell/WindowRegistry.h"
#include "ui_TwelvePictureNotice.h"

REGISTER_WINDOW(TwelvePictureNotice)

TwelvePictureNotice::TwelvePictureNotice(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::TwelvePictureNotice>()) {
    ui->setupUi(this);
}

TwelvePictureNotice::~TwelvePictureNotice() = default;
