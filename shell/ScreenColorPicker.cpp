/*
 * Builds one colour picking window that serves two registry ids, and wires its controls to the
 * picking slots it inherits. The pressed button starts and stops the eyedropper, while the timer
 * and a press on either palette picture lead to the same sampling slot. The three copy buttons
 * share one function and differ only in the field they pass and in a flag.
 */
#include "shell/ScreenColorPicker.h"

#include "shell/SystemMenu.h"
#include "shell/WindowRegistry.h"
#include "ui_ScreenColorPicker.h"

// Two makers for one class: openers must use these ids, as the class name is not registered here.
REGISTER_WINDOW_AS("ColorPickerForCarousel", new ScreenColorPicker(ScreenColorPicker::Serves::Carousel))
REGISTER_WINDOW_AS("ColorPickerForBlocks", new ScreenColorPicker(ScreenColorPicker::Serves::Blocks))

ScreenColorPicker::ScreenColorPicker(Serves serves, QWidget* parent)
    : ColorPickingWindow(parent), ui(std::make_unique<Ui::ScreenColorPicker>()) {
    ui->setupUi(this);
    preparePicking({ui->图形按钮1, ui->图片框2, ui->图片框3, ui->编辑框1, ui->编辑框2, ui->编辑框3,
                    ui->编辑框_RGB, ui->编辑框_10, ui->编辑框_16, ui->图片框4, ui->超级链接框1});
    // Both variants can be open at once, so each needs its own slot for the window procedure it
    // replaces.
    InstallSystemMenuEntries(
        this, serves == Serves::Carousel ? SystemMenu::Slot::CarouselPicker : SystemMenu::Slot::BlockPicker);

    connect(ui->图形按钮1, &PictureButton::pressed, this, &ScreenColorPicker::StartEyedropper);
    connect(ui->图形按钮1, &PictureButton::released, this, &ScreenColorPicker::StopEyedropper);
    connect(&m_时钟1, &QTimer::timeout, this, &ScreenColorPicker::SampleScreenColor);
    connect(ui->图片框2, &PictureBox::pressed, this, &ScreenColorPicker::SampleScreenColor);
    connect(ui->图片框3, &PictureBox::pressed, this, &ScreenColorPicker::SampleScreenColor);
    connect(ui->颜色选择器1, &ColorSelector::colorChosen, this, &ScreenColorPicker::ShowChosenColour);
    connect(ui->按钮1, &QPushButton::clicked, this, [this] { CopyColourValue(ui->编辑框_RGB, false); });
    connect(ui->按钮2, &QPushButton::clicked, this, [this] { CopyColourValue(ui->编辑框_10, false); });
    connect(ui->按钮3, &QPushButton::clicked, this, [this] { CopyColourValue(ui->编辑框_16, true); });
}

ScreenColorPicker::~ScreenColorPicker() = default;
