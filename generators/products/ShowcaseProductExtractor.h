#pragma once

#include <memory>

#include "generators/products/ShopSearchProductExtractor.h"

namespace Ui {
class ShowcaseProductExtractor;
}

// "全屏五图展示模块_商品提取": a right-clicked row's item link goes into the first empty
// item box of the five-item showcase.
class ShowcaseProductExtractor : public ShopSearchProductExtractor {
    Q_OBJECT

public:
    explicit ShowcaseProductExtractor(QWidget* parent = nullptr);
    ~ShowcaseProductExtractor() override;

private slots:
    void SendProductLinkToShowcase();

private:
    const std::unique_ptr<Ui::ShowcaseProductExtractor> ui;
};
