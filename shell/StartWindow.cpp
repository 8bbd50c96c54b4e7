/*
 * Shows the start window and recolours its label on a timer until a press on the label opens the
 * main window. The timer starts in the constructor and lives as a member, so the blinking ends
 * with the window.
 */
#include "shell/StartWindow.h"

#include <QRandomGenerator>

#include "shell/WindowIds.h"
#include "shell/WindowRegistry.h"
#include "ui_StartWindow.h"

REGISTER_WINDOW(StartWindow)

StartWindow::StartWindow(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::StartWindow>()) {
    ui->setupUi(this);
    setWindowTitle(QStringLiteral(" "));  // untitled, not the program's name
    m_时钟1.setObjectName(QStringLiteral("时钟1"));
    // In milliseconds: about ten new colours a second.
    m_时钟1.setInterval(100);
    connect(ui->标签3, &PressableLabel::pressed, this, &StartWindow::EnterMainWindow);
    connect(&m_时钟1, &QTimer::timeout, this, &StartWindow::BlinkContinueLabel);
    m_时钟1.start();
}

StartWindow::~StartWindow() = default;

QColor StartWindow::labelColor() const { return ui->标签3->palette().color(QPalette::WindowText); }

void StartWindow::EnterMainWindow() {
    // Opened before this window closes, because by default Qt ends the application when its last
    // visible window closes.
    openWindow(WindowId::MainWindow);
    close();
}

void StartWindow::BlinkContinueLabel() {
    auto* random = QRandomGenerator::global();
    // The bound is exclusive, so each channel falls between 0 and 255.
    const int red = random->bounded(256);
    const int green = random->bounded(256);
    const int blue = random->bounded(256);
    QPalette p = ui->标签3->palette();
    p.setColor(QPalette::WindowText, QColor(red, green, blue));
    ui->标签3->setPalette(p);
}
