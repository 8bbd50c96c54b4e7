#pragma once

#include <QWidget>
#include <memory>

namespace Ui {
class ShopSignHub;
}

// 首页店招制作: the shop-sign colour tool and the sign pages.
class ShopSignHub : public QWidget {
    Q_OBJECT

public:
    explicit ShopSignHub(QWidget* parent = nullptr);
    ~ShopSignHub() override;

private slots:
    void OpenColorTool();
    void OpenDemoVideo();
    void OpenDesignerService();
    void OpenSignMaker();
    void OpenSignMaterials();

private:
    const std::unique_ptr<Ui::ShopSignHub> ui;
};
