#pragma once

#include <QWidget>
#include <memory>

namespace Ui {
class LinkToolsMenu;
}

// The tools menu: opens the item link code windows and the two shop-level tools.
class LinkToolsMenu : public QWidget {
    Q_OBJECT

public:
    explicit LinkToolsMenu(QWidget* parent = nullptr);
    ~LinkToolsMenu() override;

private:
    const std::unique_ptr<Ui::LinkToolsMenu> ui;
};
