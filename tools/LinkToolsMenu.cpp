/*
 * Connects each menu button to openWindow with a fixed window id, so the menu needs none of the
 * tool classes themselves. The lambdas capture nothing, and with the menu as their context object
 * the connections end when it is destroyed.
 */
#include "LinkToolsMenu.h"

#include "shell/WindowIds.h"
#include "shell/WindowRegistry.h"
#include "ui_LinkToolsMenu.h"

REGISTER_WINDOW(LinkToolsMenu)

LinkToolsMenu::LinkToolsMenu(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::LinkToolsMenu>()) {
    ui->setupUi(this);
    connect(ui->按钮1, &QPushButton::clicked, this, [] { openWindow(WindowId::ItemShareCodeBuilder); });
    connect(ui->按钮2, &QPushButton::clicked, this, [] { openWindow(WindowId::ItemFavoriteCodeBuilder); });
    connect(ui->按钮3, &QPushButton::clicked, this, [] { openWindow(WindowId::ItemCartCodeBuilder); });
    connect(ui->按钮4, &QPushButton::clicked, this, [] { openWindow(WindowId::ItemCodesOneClickBuilder); });
    connect(ui->旺旺在线代码生成按钮, &QPushButton::clicked, this,
            [] { openWindow(WindowId::MessengerOnlineCodeBuilder); });
    connect(ui->按钮5, &QPushButton::clicked, this, [] { openWindow(WindowId::ShopFavoriteCodeBuilder); });
}

LinkToolsMenu::~LinkToolsMenu() = default;
