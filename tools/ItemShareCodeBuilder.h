#pragma once

#include <QWidget>
#include <memory>

namespace Ui {
class ItemShareCodeBuilder;
}

// Turns an item address into the marketplace's share-button markup.
class ItemShareCodeBuilder : public QWidget {
    Q_OBJECT

public:
    explicit ItemShareCodeBuilder(QWidget* parent = nullptr);
    ~ItemShareCodeBuilder() override;

private slots:
    void BuildShareCode();

private:
    const std::unique_ptr<Ui::ItemShareCodeBuilder> ui;
};
