/*
 * Declares a window with two buttons, one slot per generator, and sole ownership of its form.
 */
#pragma once

#include <QWidget>
#include <memory>

namespace Ui {
class NavigationHub;
}

// 首页导航制作: the two navigation-bar generators.
class NavigationHub : public QWidget {
    Q_OBJECT

public:
    explicit NavigationHub(QWidget* parent = nullptr);
    ~NavigationHub() override;

private slots:
    void OpenColorNavigation();
    void OpenPictureNavigation();

private:
    const std::unique_ptr<Ui::NavigationHub> ui;
};
