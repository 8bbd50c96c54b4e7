#pragma once

#include <QWidget>
#include <memory>

namespace Ui {
class ShopFavoriteCodeBuilder;
}

// Reads a shop page for its shop id and builds a form that adds the shop to the
// visitor's favourites.
class ShopFavoriteCodeBuilder : public QWidget {
    Q_OBJECT

public:
    explicit ShopFavoriteCodeBuilder(QWidget* parent = nullptr);
    ~ShopFavoriteCodeBuilder() override;

private slots:
    void FetchShopId();
    void BuildShopFavoriteCode();
    void CopyShopFavoriteCode();

private:
    const std::unique_ptr<Ui::ShopFavoriteCodeBuilder> ui;
};
