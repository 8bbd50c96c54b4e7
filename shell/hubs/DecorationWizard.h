#pragma once

#include <QWidget>
#include <memory>

namespace Ui {
class DecorationWizard;
}

// 首页装修向导: a shop home page drawn as its sections; each section opens the window that makes it.
class DecorationWizard : public QWidget {
    Q_OBJECT

public:
    explicit DecorationWizard(QWidget* parent = nullptr);
    ~DecorationWizard() override;

private slots:
    void OpenNavigationHub();
    void OpenShopSignHub();
    void OpenFullScreenHub();
    void Open950Gallery();
    void OpenFooterHub();
    void OpenFloatingService();
    void Open190Gallery();
    void Open750Gallery();

private:
    const std::unique_ptr<Ui::DecorationWizard> ui;
};
