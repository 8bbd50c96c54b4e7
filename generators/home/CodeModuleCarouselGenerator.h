#pragma once

#include <QWidget>
#include <memory>

#include "generators/home/SlideList.h"

namespace Ui {
class CodeModuleCarouselGenerator;
}

// "添加代码模块做_全屏轮播": a 1920 × 500 carousel whose slides are whole modules the
// seller pastes, each with a thumbnail for the strip under the slides.
class CodeModuleCarouselGenerator : public QWidget {
    Q_OBJECT

public:
    explicit CodeModuleCarouselGenerator(QWidget* parent = nullptr);
    ~CodeModuleCarouselGenerator() override;

private slots:
    void RestoreRowToInputs();
    void GenerateModuleCarouselCode();

private:
    const std::unique_ptr<Ui::CodeModuleCarouselGenerator> ui;
    std::unique_ptr<SlideList> m_slides;
};
