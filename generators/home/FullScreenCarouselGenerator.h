#pragma once

#include <memory>

#include "generators/home/FullScreenCarouselWindow.h"

namespace Ui {
class FullScreenCarouselGenerator;
}

// "带缩略图的全屏轮播制作": a full-width carousel with thumbnails, arrows and an optional
// countdown on every slide.
class FullScreenCarouselGenerator : public FullScreenCarouselWindow {
    Q_OBJECT

public:
    explicit FullScreenCarouselGenerator(QWidget* parent = nullptr);
    ~FullScreenCarouselGenerator() override;

protected:
    SlideCodes& fixedSlideCodes() override;

private slots:
    void SetPanelScrollRange();
    void ScrollPanel(int position);

private:
    const std::unique_ptr<Ui::FullScreenCarouselGenerator> ui;
};
