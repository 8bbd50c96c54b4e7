#pragma once

#include <QWidget>
#include <memory>

namespace Ui {
class ShopOpeningGuide;
}

// 准备开店: what a seller needs before opening a shop.
class ShopOpeningGuide : public QWidget {
    Q_OBJECT

public:
    explicit ShopOpeningGuide(QWidget* parent = nullptr);
    ~ShopOpeningGuide() override;

private:
    const std::unique_ptr<Ui::ShopOpeningGuide> ui;
};
