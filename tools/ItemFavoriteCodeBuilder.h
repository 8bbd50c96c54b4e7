#pragma once

#include <QWidget>
#include <memory>

namespace Ui {
class ItemFavoriteCodeBuilder;
}

// Turns an item address into an add-to-favourites link.
class ItemFavoriteCodeBuilder : public QWidget {
    Q_OBJECT

public:
    explicit ItemFavoriteCodeBuilder(QWidget* parent = nullptr);
    ~ItemFavoriteCodeBuilder() override;

private slots:
    void BuildFavoriteCode();

private:
    const std::unique_ptr<Ui::ItemFavoriteCodeBuilder> ui;
};
