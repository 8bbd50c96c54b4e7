#pragma once

#include <QTimer>
#include <QWidget>

#include <memory>

namespace Ui {
class StartWindow;
}

// The first window: a label that blinks in random colours until it is pressed.
class StartWindow : public QWidget {
    Q_OBJECT

public:
    explicit StartWindow(QWidget* parent = nullptr);
    ~StartWindow() override;

    QColor labelColor() const;

private slots:
    void EnterMainWindow();
    void BlinkContinueLabel();

private:
    const std::unique_ptr<Ui::StartWindow> ui;
    QTimer m_时钟1;
};
