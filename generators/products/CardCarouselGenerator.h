#pragma once

#include <QWidget>
#include <memory>

namespace Ui {
class CardCarouselGenerator;
}
class QTreeWidgetItem;

// 卡图轮播: large product cards scrolling sideways over a row of thumbnails. Products are
// queued one form at a time (the card extractor writes the form's 商品标题1, 商品价格1,
// 图片地址1 and 商品链接1); the checked cards are assembled last row first.
class CardCarouselGenerator : public QWidget {
    Q_OBJECT

public:
    explicit CardCarouselGenerator(QWidget* parent = nullptr);
    ~CardCarouselGenerator() override;

private slots:
    void QueueCard();
    void UpdateCardRow();
    void DeleteCardRow();
    void LoadCardRow();
    void PreviewProductPicture();
    void CheckAllCards(bool checked);
    void GenerateCardCarouselCode();
    void CopyCardCarouselCode();
    void ShowInnerTexts();
    void HideInnerTexts();
    void OpenProductExtractor();

private:
    void buildCardMarkup();
    void writeRow(QTreeWidgetItem* row) const;

    const std::unique_ptr<Ui::CardCarouselGenerator> ui;
};
