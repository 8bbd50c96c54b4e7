#pragma once

#include <memory>

#include "shell/ColorPickingWindow.h"

namespace Ui {
class ScreenColorPicker;
}

// 颜色选择器: the colour tool's picking part on its own, once for the left/right product
// carousel generator and once for the product block generator.
class ScreenColorPicker : public ColorPickingWindow {
    Q_OBJECT

public:
    enum class Serves { Carousel, Blocks };
    explicit ScreenColorPicker(Serves serves, QWidget* parent = nullptr);
    ~ScreenColorPicker() override;

private:
    const std::unique_ptr<Ui::ScreenColorPicker> ui;
};
