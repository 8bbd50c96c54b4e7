/*
 * Declares a window that owns its form and has one slot for each page section, which a picture and
 * a label both trigger.
 */
#pragma once

#include <QWidget>
#include <memory>

namespace Ui {
class ItemDetailWizard;
}

// 商品详情制作向导: the sections of an item-detail page.
class ItemDetailWizard : public QWidget {
    Q_OBJECT

public:
    explicit ItemDetailWizard(QWidget* parent = nullptr);
    ~ItemDetailWizard() override;

private slots:
    void Open750Gallery();
    void OpenMainDetail();
    void OpenShippingInfo();
    void OpenFooterInfo();

private:
    const std::unique_ptr<Ui::ItemDetailWizard> ui;
};
