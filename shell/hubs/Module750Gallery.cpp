/*
 * Previews a navigation bar, five product rows and a description section as static drawings;
 * nothing here reacts to a press.
 */
#include "shell/hubs/Module750Gallery.h"

#include "shell/WindowRegistry.h"
#include "shell/hubs/HubArt.h"
#include "ui_Module750Gallery.h"

REGISTER_WINDOW(Module750Gallery)

using HubArt::Lead;
using HubArt::Motif;

Module750Gallery::Module750Gallery(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::Module750Gallery>()) {
    ui->setupUi(this);
    HubArt::show(ui->画板1, {Motif::Navigation, {}, Lead::Static});
    // The last value is the number of products per row and has to agree with the caption: this box
    // shows 1, and the following ones 2 to 5.
    HubArt::show(ui->图片框1, {Motif::Products, QStringLiteral("一行一个商品"), Lead::Static, 1});
    HubArt::show(ui->图片框2, {Motif::Products, QStringLiteral("一行二个商品"), Lead::Static, 2});
    HubArt::show(ui->图片框3, {Motif::Products, QStringLiteral("一行三个商品"), Lead::Static, 3});
    HubArt::show(ui->图片框4, {Motif::Products, QStringLiteral("一行四个商品"), Lead::Static, 4});
    HubArt::show(ui->图片框5, {Motif::Products, QStringLiteral("一行五个商品"), Lead::Static, 5});
    HubArt::show(ui->画板2, {Motif::Reasons, QStringLiteral("商品描述栏目"), Lead::Static});
}

Module750Gallery::~Module750Gallery() = default;
