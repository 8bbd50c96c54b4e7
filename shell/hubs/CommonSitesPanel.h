#pragma once

#include <QWidget>
#include <memory>

namespace Ui {
class CommonSitesPanel;
}

// 常用网址: links to the seller pages of the marketplace.
class CommonSitesPanel : public QWidget {
    Q_OBJECT

public:
    explicit CommonSitesPanel(QWidget* parent = nullptr);
    ~CommonSitesPanel() override;

private:
    const std::unique_ptr<Ui::CommonSitesPanel> ui;
};
