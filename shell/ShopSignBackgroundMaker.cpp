/*
 * Lets the user pick a colour, paint it into two preview bands and save both as one JPG. The
 * inherited picking slots set the current colour; filling a band freezes that colour as a pixmap
 * on the band. Saving reads only those pixmaps, draws them on the canvas and writes a snapshot of
 * it, so a band has to be filled before it can show in the file.
 */
#include "shell/ShopSignBackgroundMaker.h"

#include <QCoreApplication>

#include "platform/ScreenPixel.h"
#include "platform/Shell.h"
#include "shell/Addresses.h"
#include "shell/FileDialog.h"
#include "shell/SystemMenu.h"
#include "shell/WindowRegistry.h"
#include "ui_ShopSignBackgroundMaker.h"

REGISTER_WINDOW(ShopSignBackgroundMaker)

ShopSignBackgroundMaker::ShopSignBackgroundMaker(QWidget* parent)
    : ColorPickingWindow(parent), ui(std::make_unique<Ui::ShopSignBackgroundMaker>()) {
    ui->setupUi(this);
    preparePicking({ui->图形按钮1, ui->图片框2, ui->图片框3, ui->编辑框1, ui->编辑框2, ui->编辑框3,
                    ui->编辑框_RGB, ui->编辑框_10, ui->编辑框_16, ui->图片框4, ui->超级链接框1});
    InstallSystemMenuEntries(this, SystemMenu::Slot::ColorTool);

    connect(ui->图形按钮1, &PictureButton::pressed, this, &ShopSignBackgroundMaker::StartEyedropper);
    connect(ui->图形按钮1, &PictureButton::released, this, &ShopSignBackgroundMaker::StopEyedropper);
    connect(&m_时钟1, &QTimer::timeout, this, &ShopSignBackgroundMaker::SampleScreenColor);
    connect(ui->图片框2, &PictureBox::pressed, this, &ShopSignBackgroundMaker::SampleScreenColor);
    connect(ui->图片框3, &PictureBox::pressed, this, &ShopSignBackgroundMaker::SampleScreenColor);
    connect(ui->颜色选择器1, &ColorSelector::colorChosen, this, &ShopSignBackgroundMaker::ShowChosenColour);
    connect(ui->按钮1, &QPushButton::clicked, this, [this] { CopyColourValue(ui->编辑框_RGB, false); });
    connect(ui->按钮2, &QPushButton::clicked, this, [this] { CopyColourValue(ui->编辑框_10, false); });
    connect(ui->按钮3, &QPushButton::clicked, this, [this] { CopyColourValue(ui->编辑框_16, true); });
    connect(ui->按钮4, &QPushButton::clicked, this, [this] { FillSignBand(ui->图片框5); });
    connect(ui->按钮5, &QPushButton::clicked, this, [this] { FillSignBand(ui->图片框6); });
    connect(ui->按钮6, &QPushButton::clicked, this, &ShopSignBackgroundMaker::SaveSignBackground);
    connect(ui->按钮7, &QPushButton::clicked, this, &ShopSignBackgroundMaker::OpenDemoVideo);
}

ShopSignBackgroundMaker::~ShopSignBackgroundMaker() = default;

// Serves both bands: the two fill buttons differ only in the picture box they pass.
void ShopSignBackgroundMaker::FillSignBand(PictureBox* band) {
    // The old picture must go first, or it would cover the new background colour and be grabbed
    // again.
    band->clear();
    // Without this flag Qt would not paint the palette's Window colour behind the band.
    band->setAutoFillBackground(true);
    QPalette palette = band->palette();
    palette.setColor(QPalette::Window, currentColour());
    band->setPalette(palette);
    // Lets the pending repaint run before the grab, so that the picture shows the new colour and
    // not the old look.
    QCoreApplication::processEvents();
    // The band keeps a picture of itself: later colour changes leave it as it is.
    band->setPixmap(QPixmap::fromImage(ScreenPixel::grabControl(band)));
}

void ShopSignBackgroundMaker::SaveSignBackground() {
    FileDialog dialog;
    const QPixmap sign = ui->图片框5->pixmap();
    const QPixmap nav = ui->图片框6->pixmap();
    // A band never filled has no picture; the canvas's own background shows there.
    if (!sign.isNull()) ui->画板1->drawPicture(sign.toImage(), QRect(0, 0, 100, 120));
    // The navigation band starts where the sign band ends: 120 + 30 gives a picture 150 pixels
    // high.
    if (!nav.isNull()) ui->画板1->drawPicture(nav.toImage(), QRect(0, 120, 100, 30));
    dialog.Setup(FileDialog::Save, {.title = QStringLiteral("保存店招背景图片"),
                                    .filter = QStringLiteral("JPG格式|*.JPG"),
                                    .defaultName = QStringLiteral("店招背景图片")});
    // The bands are drawn before the dialog opens, so a cancelled save still leaves them on the
    // canvas, but writes no file.
    if (!dialog.Show()) return;
    // Handles the events left over from the closed dialog before the canvas is captured.
    QCoreApplication::processEvents();
    ui->画板1->snapshot().save(dialog.FileName(), "JPG", 100);
}

void ShopSignBackgroundMaker::OpenDemoVideo() {
    Shell::openUrl(Addresses::of(QStringLiteral("colorTool.demoVideo")));
}
