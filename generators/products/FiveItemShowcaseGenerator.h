#pragma once

#include <QWidget>
#include <memory>

namespace Ui {
class FiveItemShowcaseGenerator;
}
class QLineEdit;
class QLabel;

// 全屏海报之五图展示橱窗: five product cards in a fan over a full-width background. For each
// card only the item address is given (左1宝贝ID1, 左2宝贝ID1, 中3宝贝ID1, 右4宝贝ID1,
// 右5宝贝ID1; the showcase extractor writes them by name); every change of an address reads
// the item page and cuts the item ID, main picture, title and price out of it.
class FiveItemShowcaseGenerator : public QWidget {
    Q_OBJECT

public:
    explicit FiveItemShowcaseGenerator(QWidget* parent = nullptr);
    ~FiveItemShowcaseGenerator() override;

private slots:
    void GenerateShowcaseCode();
    void OpenProductExtractor();
    void OpenBackgroundGallery();

private:
    struct ItemCard {
        QLabel* caption;
        QLineEdit* address;
        QLineEdit* itemId;
        QLineEdit* picture;
        QLineEdit* title;
        QLineEdit* price;
        QLineEdit* sales;  // the middle card only
    };
    void FetchItemCard(const ItemCard& card);
    void ClearItemCard(const ItemCard& card);

    const std::unique_ptr<Ui::FiveItemShowcaseGenerator> ui;
    QList<ItemCard> m_cards;
};
