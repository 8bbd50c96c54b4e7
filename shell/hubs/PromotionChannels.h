#pragma once

#include <QWidget>
#include <memory>

namespace Ui {
class PromotionChannels;
}

// 推广渠道: promotion adverts on a panel moved by the scroll bar.
class PromotionChannels : public QWidget {
    Q_OBJECT

public:
    explicit PromotionChannels(QWidget* parent = nullptr);
    ~PromotionChannels() override;

protected:
    void wheelEvent(QWheelEvent* event) override;

private slots:
    void OpenListingAndServiceCategory();
    void OpenListing();
    void OpenServiceCategory();
    void OpenShopCategory();
    void MovePanel();

private:
    const std::unique_ptr<Ui::PromotionChannels> ui;
};
