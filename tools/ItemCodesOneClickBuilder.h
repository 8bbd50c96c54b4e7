#pragma once

#include <QWidget>
#include <memory>

namespace Ui {
class ItemCodesOneClickBuilder;
}

// Share, favourite and add-to-cart codes of one item in one go, each copied by its own button.
class ItemCodesOneClickBuilder : public QWidget {
    Q_OBJECT

public:
    explicit ItemCodesOneClickBuilder(QWidget* parent = nullptr);
    ~ItemCodesOneClickBuilder() override;

private slots:
    void BuildAllItemCodes();
    void CopyShareCode();
    void CopyFavoriteCode();
    void CopyCartCode();

private:
    const std::unique_ptr<Ui::ItemCodesOneClickBuilder> ui;
};
