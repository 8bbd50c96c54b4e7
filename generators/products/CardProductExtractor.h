/*
 * Declares the extractor variant that serves the card carousel: the base class does the shared
 * extraction work, and the slots here add the address, caption and hand-off steps.
 */
#pragma once

#include <memory>

#include "generators/products/ShopSearchProductExtractor.h"

namespace Ui {
class CardProductExtractor;
}

// "卡图轮播商品模块提取": a double-clicked row fills the card carousel's product form.
class CardProductExtractor : public ShopSearchProductExtractor {
    Q_OBJECT

public:
    explicit CardProductExtractor(QWidget* parent = nullptr);
    ~CardProductExtractor() override;

private slots:
    void ApplyTypedPageUrl();
    void LinkCardCaptions();
    void SendProductToCardForm();

private:
    const std::unique_ptr<Ui::CardProductExtractor> ui;
};
