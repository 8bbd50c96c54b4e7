#pragma once

#include <memory>

#include "generators/home/FullScreenCarouselWindow.h"

namespace Ui {
class SinglePosterGenerator;
}

// "全屏海报_单张制作": the full-screen carousel reduced to one poster; every click of
// "生成全屏代码" adds the poster as a slide, builds the module and copies it.
class SinglePosterGenerator : public FullScreenCarouselWindow {
    Q_OBJECT

public:
    explicit SinglePosterGenerator(QWidget* parent = nullptr);
    ~SinglePosterGenerator() override;

protected:
    SlideCodes& fixedSlideCodes() override;
    void AddFixedPictures(int n) override;
    void GenerateCarouselCode() override;
    void CloseCountdownSettings() override {}

private:
    const std::unique_ptr<Ui::SinglePosterGenerator> ui;
};
