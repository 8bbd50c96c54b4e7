#pragma once

#include <QWidget>

#include "generators/products/ProductExtraction.h"

class Canvas;
class CodeBox;
class QLabel;
class QPushButton;
class QTreeWidget;

// The card carousel's and the five-item showcase's extraction windows: one shop search
// page read over HTTP and cut into product rows. They differ in "确定", in the base box's
// change and in their hand-off, which the two subclasses add.
class ShopSearchProductExtractor : public QWidget {
    Q_OBJECT

protected:
    struct Controls {
        ProductExtraction::ShopPageUrlBoxes set;
        QPushButton* next = nullptr;      // 按钮3
        QPushButton* previous = nullptr;  // 按钮5
        QPushButton* clear = nullptr;     // 按钮8
        QPushButton* useQq = nullptr;     // 按钮6
        CodeBox* page = nullptr;          // 编辑框1
        ProductExtraction::FieldMarkerBoxes markers;
        QTreeWidget* list = nullptr;  // 超级列表框1
        Canvas* preview = nullptr;    // 画板1
        QLabel* advertLabel = nullptr;
    };

    template <class Form>
    static Controls controlsOf(Form* ui) {
        Controls c;
        c.set = {ui->编辑框3, ui->编辑框4, ui->编辑框5,  ui->编辑框6, ui->编辑框7,
                 ui->编辑框8, ui->编辑框2, ui->编辑框10, ui->编辑框9};
        c.next = ui->按钮3;
        c.previous = ui->按钮5;
        c.clear = ui->按钮8;
        c.useQq = ui->按钮6;
        c.page = ui->编辑框1;
        c.markers = {ui->编辑框_标题左边, ui->编辑框_标题右边, ui->编辑框_链接左边, ui->编辑框_链接右边,
                     ui->编辑框_价格左边, ui->编辑框_价格右边, ui->编辑框_图片左边, ui->编辑框_图片右边};
        c.list = ui->超级列表框1;
        c.preview = ui->画板1;
        c.advertLabel = ui->标签10;
        return c;
    }

    explicit ShopSearchProductExtractor(QWidget* parent = nullptr);
    // Defaults, fragments and the shared connections; called once the form is set up.
    void setUpExtractor(const Controls& controls, const QList<int>& columnWidths);

    Controls c;

protected slots:
    void ComposeShopPageUrl();

private slots:
    void FetchAndParseShopPage();
    void PreviewProductPicture();
    void HidePreviewPicture();
    void OpenAdvert();
};
