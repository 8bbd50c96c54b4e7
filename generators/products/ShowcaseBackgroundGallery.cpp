/*
 * Shows background thumbnails on a tall panel that scrolls by being moved itself, without a scroll
 * area. A press on one of the first three pictures looks up the showcase window and writes the
 * matching address into its background box.
 */
#include "ShowcaseBackgroundGallery.h"

#include "common/BoxText.h"
#include "shell/Addresses.h"
#include "shell/WindowIds.h"
#include "shell/WindowRegistry.h"
#include "shell/hubs/PreviewArt.h"
#include "ui_ShowcaseBackgroundGallery.h"

REGISTER_WINDOW(ShowcaseBackgroundGallery)

ShowcaseBackgroundGallery::ShowcaseBackgroundGallery(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::ShowcaseBackgroundGallery>()) {
    ui->setupUi(this);
    // Thumbnails 图片框2 … 图片框73; only the top row chooses a background.
    for (int n = 2; n <= 73; ++n)
        if (auto* thumb = ui->图片框75->findChild<PictureBox*>(QStringLiteral("图片框%1").arg(n)))
            HubArt::showBackground(thumb, n - 1, n <= 4);
    // One position per ten pixels, while ScrollPanel moves nine: a panel 3000 high scrolls to 300,
    // which is y = -2700 and leaves its last tenth in view.
    ui->纵向滚动条1->setMaximum(ui->图片框75->height() / 10);
    connect(ui->纵向滚动条1, &QScrollBar::valueChanged, this, &ShowcaseBackgroundGallery::ScrollPanel);
    // Picture n stands for background n - 1, the same shift as in the loop above.
    connect(ui->图片框2, &PictureBox::pressed, this, [this] { PickShowcaseBackground(1); });
    connect(ui->图片框3, &PictureBox::pressed, this, [this] { PickShowcaseBackground(2); });
    connect(ui->图片框4, &PictureBox::pressed, this, [this] { PickShowcaseBackground(3); });
}

ShowcaseBackgroundGallery::~ShowcaseBackgroundGallery() = default;

void ShowcaseBackgroundGallery::ScrollPanel(int position) {
    ui->图片框75->move(ui->图片框75->x(), -position * 9);
}

void ShowcaseBackgroundGallery::PickShowcaseBackground(int number) {
    QWidget* showcase =
        WindowRegistry::instance().find(QString::fromLatin1(WindowId::FiveItemShowcaseGenerator));
    if (!showcase) return;
    // Found by object name at run time; without that name in the showcase the press does nothing.
    if (QWidget* box = showcase->findChild<QWidget*>(QStringLiteral("背景图")))
        BoxText::set(box, Addresses::of(QStringLiteral("products.showcase.background%1").arg(number)));
}
