#pragma once

#include <memory>

#include "shell/ColorPickingWindow.h"

class PictureBox;

namespace Ui {
class ShopSignBackgroundMaker;
}

// 全屏店招背景制作: the colour tool. Picks colours from the screen, the palettes or a
// selector, and saves the full-width shop-sign background: a 120-pixel sign band over a
// 30-pixel navigation band, 100 pixels wide.
class ShopSignBackgroundMaker : public ColorPickingWindow {
    Q_OBJECT

public:
    explicit ShopSignBackgroundMaker(QWidget* parent = nullptr);
    ~ShopSignBackgroundMaker() override;

private slots:
    void FillSignBand(PictureBox* band);
    void SaveSignBackground();
    void OpenDemoVideo();

private:
    const std::unique_ptr<Ui::ShopSignBackgroundMaker> ui;
};
