#pragma once

#include <QWidget>
#include <memory>

#include "common/ProductRow.h"

namespace Ui {
class LeftRightCarouselGenerator;
}

// 商品左右轮播展示模块-2014版-享有更新权: two product carousels side by side, four slides
// each, filled into one template. The eight product slots are boxes named
// <slot><field>_商品左右展示轮播 (slot 左边第1个 … 右边第4个; field 图片地址, 图片标题,
// 商品链接, 商品价格); the slot extractor writes into them by those names.
class LeftRightCarouselGenerator : public QWidget {
    Q_OBJECT

public:
    explicit LeftRightCarouselGenerator(QWidget* parent = nullptr);
    ~LeftRightCarouselGenerator() override;

    // The eight slots in their fill order.
    QList<ProductSlot> productSlots() const;

private slots:
    void GenerateLeftRightCarouselCode();
    void CopyLeftRightCarouselCode();
    void ChooseCarouselMode(int index);
    void OpenColorPicker();
    void OpenProductExtractor();
    void HidePreview();
    void ShowPreview();

private:
    const std::unique_ptr<Ui::LeftRightCarouselGenerator> ui;
};
