#pragma once

#include <QWidget>
#include <memory>

namespace Ui {
class Module750Gallery;
}

// 750模块汇总: previews of the 750-pixel product rows.
class Module750Gallery : public QWidget {
    Q_OBJECT

public:
    explicit Module750Gallery(QWidget* parent = nullptr);
    ~Module750Gallery() override;

private:
    const std::unique_ptr<Ui::Module750Gallery> ui;
};
