/*
 * Declares a thin window that adds only its generated form to the shared navigation generator.
 */
#pragma once

#include "generators/home/NavBarCssGenerator.h"

namespace Ui {
class NavBarPictureCssGenerator;
}

// "首页导航制作_背景图自定义": navigation CSS with picture backgrounds.
class NavBarPictureCssGenerator : public NavBarCssGenerator {
    Q_OBJECT

public:
    explicit NavBarPictureCssGenerator(QWidget* parent = nullptr);
    // Defined in the source file, where the forward-declared Ui class is complete.
    ~NavBarPictureCssGenerator() override;

private:
    const std::unique_ptr<Ui::NavBarPictureCssGenerator> ui;
};
