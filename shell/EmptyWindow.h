#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class EmptyWindow;
}

// The windows that hold nothing yet and are opened only to show themselves; one class,
// each registered under its own id with its own title (some have none).
class EmptyWindow : public QWidget {
    Q_OBJECT

public:
    explicit EmptyWindow(const QString& title, QWidget* parent = nullptr);
    ~EmptyWindow() override;

private:
    const std::unique_ptr<Ui::EmptyWindow> ui;
};
