#pragma once

#include <QWidget>
#include <memory>

namespace Ui {
class Module190Gallery;
}

// 190模块制作: previews of the 190-pixel category columns.
class Module190Gallery : public QWidget {
    Q_OBJECT

public:
    explicit Module190Gallery(QWidget* parent = nullptr);
    ~Module190Gallery() override;

private:
    const std::unique_ptr<Ui::Module190Gallery> ui;
};
