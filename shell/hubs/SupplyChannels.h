/*
 * Declares a one-button widget that owns its form and handles the click in a private slot.
 */
#pragma once

#include <QWidget>
#include <memory>

namespace Ui {
class SupplyChannels;
}

// 窗口_货源渠道: the wholesale site.
class SupplyChannels : public QWidget {
    Q_OBJECT

public:
    explicit SupplyChannels(QWidget* parent = nullptr);
    ~SupplyChannels() override;

private slots:
    void OpenWholesaleSite();

private:
    const std::unique_ptr<Ui::SupplyChannels> ui;
};
