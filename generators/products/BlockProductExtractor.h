/*
 * Declares the extractor whose target is the block generator's list. The overridden hooks give the
 * shared grabbing code its thumbnail store and the window order, and the slots carry rows across.
 */
#pragma once

#include <memory>

#include "generators/products/GrabbingProductExtractor.h"

namespace Ui {
class BlockProductExtractor;
}

// "商品模块提取" of the product block generator: rows go into that window's product list.
class BlockProductExtractor : public GrabbingProductExtractor {
    Q_OBJECT

public:
    explicit BlockProductExtractor(QWidget* parent = nullptr);
    ~BlockProductExtractor() override;

protected:
    std::optional<QList<QPixmap>>* thumbnailSlot() const override;
    void raiseAfterGrab() override;
    void afterIconPreview() override;

private slots:
    void AppendProductToBlockList();
    void AppendIconProductToBlockList();
    void AppendCheckedProductsToBlockList();

private:
    // Common last step of both single-product slots.
    void appendToGenerator(const ProductRow& row);
    // Opens the generator if needed and leaves this window on top.
    void bringGeneratorForward();

    const std::unique_ptr<Ui::BlockProductExtractor> ui;
};
