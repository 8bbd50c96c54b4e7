/*
 * Offers two buttons and opens one navigation-bar generator for each: clicks reach a slot, and the
 * slot passes the window id to openWindow().
 */
#include "shell/hubs/NavigationHub.h"

#include "shell/WindowIds.h"
#include "shell/WindowRegistry.h"
#include "ui_NavigationHub.h"

REGISTER_WINDOW(NavigationHub)

NavigationHub::NavigationHub(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::NavigationHub>()) {
    ui->setupUi(this);
    connect(ui->按钮1, &QPushButton::clicked, this, &NavigationHub::OpenColorNavigation);
    connect(ui->按钮2, &QPushButton::clicked, this, &NavigationHub::OpenPictureNavigation);
}

// Needs the complete Ui class, which only this file includes.
NavigationHub::~NavigationHub() = default;

void NavigationHub::OpenColorNavigation() { openWindow(WindowId::NavBarColorCssGenerator); }
void NavigationHub::OpenPictureNavigation() { openWindow(WindowId::NavBarPictureCssGenerator); }
