/*
 * Fills three picture boxes with the same category-column drawing, told apart by their captions,
 * and connects no signals, since Lead::Static marks them as illustrations that open nothing.
 */
#include "shell/hubs/Module190Gallery.h"

#include "shell/WindowRegistry.h"
#include "shell/hubs/HubArt.h"
#include "ui_Module190Gallery.h"

REGISTER_WINDOW(Module190Gallery)

Module190Gallery::Module190Gallery(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::Module190Gallery>()) {
    ui->setupUi(this);
    HubArt::show(ui->图片框1,
                 {HubArt::Motif::CategoryColumn, QStringLiteral("分类栏目 样式一"), HubArt::Lead::Static});
    HubArt::show(ui->图片框2,
                 {HubArt::Motif::CategoryColumn, QStringLiteral("分类栏目 样式二"), HubArt::Lead::Static});
    HubArt::show(ui->图片框3,
                 {HubArt::Motif::CategoryColumn, QStringLiteral("分类栏目 样式三"), HubArt::Lead::Static});
}

Module190Gallery::~Module190Gallery() = default;
