#pragma once

#include <QList>
#include <QPixmap>
#include <QWidget>
#include <optional>

#include "generators/products/ProductExtraction.h"

class Canvas;
class CodeBox;
class PictureBox;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QWebEngineView;

// The two windows titled "商品模块提取": a shop search page read over HTTP, or the page
// of a browser window grabbed under the mouse, cut into product rows. They differ in their
// hand-off and in a few list gestures, which the two subclasses add.
class GrabbingProductExtractor : public QWidget {
    Q_OBJECT

public:
    ~GrabbingProductExtractor() override;

protected:
    struct Controls {
        QRadioButton* grabRadio = nullptr;  // 单选框1
        QListWidget* iconList = nullptr;    // 超级列表框1, one thumbnail per grabbed product
        PictureBox* loadBox = nullptr;      // 图片框1, each picture is loaded here
        Canvas* preview = nullptr;          // 画板1
        Canvas* thumbCanvas = nullptr;      // 画板2, thumbnails are drawn here
        QLabel* advertLabel = nullptr;      // 标签12
        QLabel* shopLabel = nullptr;        // 标签10, beside the browser set's shop base
        QTreeWidget* reportList = nullptr;  // 超级列表框2
        QCheckBox* selectAll = nullptr;     // 选择框1
        QPushButton* addChecked = nullptr;  // 按钮14
        QPushButton* install = nullptr;     // 按钮12

        ProductExtraction::ShopPageUrlBoxes httpSet;
        QPushButton* httpApply = nullptr;
        QPushButton* httpNext = nullptr;
        QPushButton* httpPrevious = nullptr;
        CodeBox* httpPage = nullptr;  // 编辑框1_xp

        ProductExtraction::ShopPageUrlBoxes browserSet;
        QPushButton* browserNext = nullptr;
        QPushButton* browserPrevious = nullptr;
        QPushButton* browserApply = nullptr;
        QPushButton* browserClear = nullptr;
        QPushButton* browserQq = nullptr;
        CodeBox* grabbedPage = nullptr;  // 编辑框1

        ProductExtraction::FieldMarkerBoxes pageSourceMarkers;
        ProductExtraction::FieldMarkerBoxes browserMarkers;
        QLineEdit* pictureLeft2 = nullptr;
        QLineEdit* pictureRight2 = nullptr;
        QLineEdit* titleLeft2 = nullptr;
        QLineEdit* titleRight2 = nullptr;
        CodeBox* joinedPictures = nullptr;  // 编辑框13
        CodeBox* joinedTitles = nullptr;    // 编辑框23
        CodeBox* httpCount = nullptr;       // 编辑框26
        CodeBox* grabCount = nullptr;       // 编辑框16
        QLineEdit* iconCaption = nullptr;   // 编辑框11
        QWidget* workArea = nullptr;
    };

    // Both windows' forms carry the same controls under the same names.
    template <class Form>
    static Controls controlsOf(Form* ui) {
        Controls c;
        c.grabRadio = ui->单选框1;
        c.iconList = ui->超级列表框1;
        c.loadBox = ui->图片框1;
        c.preview = ui->画板1;
        c.thumbCanvas = ui->画板2;
        c.advertLabel = ui->标签12;
        c.shopLabel = ui->标签10;
        c.reportList = ui->超级列表框2;
        c.selectAll = ui->选择框1;
        c.addChecked = ui->按钮14;
        c.install = ui->按钮12;
        c.httpSet = {ui->编辑框3_网址, ui->编辑框4_网址,  ui->编辑框5_网址,
                     ui->编辑框6_网址, ui->编辑框7_网址,  ui->编辑框8_网址,
                     ui->编辑框2_网址, ui->编辑框10_网址, nullptr};
        c.httpApply = ui->按钮7_确定;
        c.httpNext = ui->按钮3_下一页;
        c.httpPrevious = ui->按钮5_上一页;
        c.httpPage = ui->编辑框1_xp;
        c.browserSet = {ui->编辑框3, ui->编辑框4, ui->编辑框5,  ui->编辑框6, ui->编辑框7,
                        ui->编辑框8, ui->编辑框2, ui->编辑框10, ui->编辑框9};
        c.browserNext = ui->按钮3;
        c.browserPrevious = ui->按钮5;
        c.browserApply = ui->按钮7;
        c.browserClear = ui->按钮8;
        c.browserQq = ui->按钮6;
        c.grabbedPage = ui->编辑框1;
        c.pageSourceMarkers = {ui->编辑框A_标题左边, ui->编辑框A_标题右边, ui->编辑框A_链接左边,
                               ui->编辑框A_链接右边, ui->编辑框A_价格左边, ui->编辑框A_价格右边,
                               ui->编辑框A_图片左边, ui->编辑框A_图片右边};
        c.browserMarkers = {ui->编辑框_标题左边, ui->编辑框_标题右边, ui->编辑框_链接左边,
                            ui->编辑框_链接右边, ui->编辑框_价格左边, ui->编辑框_价格右边,
                            ui->编辑框_图片左边, ui->编辑框_图片右边};
        c.pictureLeft2 = ui->编辑框14;
        c.pictureRight2 = ui->编辑框15;
        c.titleLeft2 = ui->编辑框24;
        c.titleRight2 = ui->编辑框25;
        c.joinedPictures = ui->编辑框13;
        c.joinedTitles = ui->编辑框23;
        c.httpCount = ui->编辑框26;
        c.grabCount = ui->编辑框16;
        c.iconCaption = ui->编辑框11;
        c.workArea = ui->工作区;
        return c;
    }

    explicit GrabbingProductExtractor(QWidget* parent = nullptr);
    // Defaults, fragments and the shared connections; called once the form is set up.
    void setUpExtractor(const Controls& controls);

    // The global that holds this window's thumbnails; null while there are no globals.
    virtual std::optional<QList<QPixmap>>* thumbnailSlot() const = 0;
    // The windows put in front again once a page was grabbed.
    virtual void raiseAfterGrab() = 0;
    // What follows the preview of an icon row.
    virtual void afterIconPreview() = 0;

    // The report row that stands for the selected icon row (-1: none).
    int selectedIconRow() const;

    void closeEvent(QCloseEvent* event) override;

    Controls c;

private slots:
    void CreateThumbnailList();
    void ApplyTypedPageUrl();
    void FetchShopPage();
    void ParseFetchedPage();
    void ArmPageGrab();
    void GrabPageUnderCursor();
    void ParseGrabbedPage();
    void RunBrowserInstaller();
    void NavigateShopPage();
    void PreviewIconRow();
    void HidePreviewPicture();
    void ToggleAllRows(bool checked);
    void OpenAdvert();

private:
    void ComposeShopPageUrl(const ProductExtraction::ShopPageUrlBoxes& set);
    void StepShopPage(const ProductExtraction::ShopPageUrlBoxes& set, int direction);
    QPixmap BuildThumbnail(const QString& address);
    std::optional<QString> DocumentUnderCursor();
    void startParse();

    QWebEngineView* m_browser = nullptr;  // 超文本浏览框1, made when first driven
    int m_parse = 0;                      // a running thumbnail build stops when a newer parse starts
};
