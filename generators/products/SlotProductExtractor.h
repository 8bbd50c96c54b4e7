#pragma once

#include <memory>

#include "generators/products/GrabbingProductExtractor.h"

namespace Ui {
class SlotProductExtractor;
}

// "商品模块提取" of the left/right product carousel: a row fills the first empty of that
// window's eight product slots.
class SlotProductExtractor : public GrabbingProductExtractor {
    Q_OBJECT

public:
    explicit SlotProductExtractor(QWidget* parent = nullptr);
    ~SlotProductExtractor() override;

protected:
    std::optional<QList<QPixmap>>* thumbnailSlot() const override;
    void raiseAfterGrab() override;
    void afterIconPreview() override;

private slots:
    void PreviewProductPicture();
    void SendProductToSlot();
    void SendIconProductToSlot();
    void AppendCheckedProductsToSlots();

private:
    const std::unique_ptr<Ui::SlotProductExtractor> ui;
};
