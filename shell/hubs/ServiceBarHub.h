/*
 * Declares a widget with three private slots, one per picture, and sole ownership of its form.
 */
#pragma once

#include <QWidget>
#include <memory>

namespace Ui {
class ServiceBarHub;
}

// 首页客服条制作: the three service-bar generators.
class ServiceBarHub : public QWidget {
    Q_OBJECT

public:
    explicit ServiceBarHub(QWidget* parent = nullptr);
    // Defaulted in the source file, where the form type is complete.
    ~ServiceBarHub() override;

private slots:
    void OpenServiceBar1();
    void OpenServiceBar2();
    void OpenServiceBar3();

private:
    const std::unique_ptr<Ui::ServiceBarHub> ui;
};
