#pragma once

#include <QWidget>
#include <memory>

namespace Ui {
class ItemCartCodeBuilder;
}

// Turns an item address into an add-to-cart link of the shop module it came from.
class ItemCartCodeBuilder : public QWidget {
    Q_OBJECT

public:
    explicit ItemCartCodeBuilder(QWidget* parent = nullptr);
    ~ItemCartCodeBuilder() override;

private slots:
    void BuildCartCode();

private:
    const std::unique_ptr<Ui::ItemCartCodeBuilder> ui;
};
