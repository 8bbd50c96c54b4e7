#include "CardCarouselGenerator.h"

#include <QHeaderView>
#include <QTreeWidgetItem>

#include "common/BoxText.h"
#include "common/CodeOutput.h"
#include "common/Fragments.h"
#include "common/Piece.h"
#include "generators/products/ProductExtraction.h"
#include "platform/net/Http.h"
#include "platform/MessageBox.h"
#include "platform/controls/OverlayGroup.h"
#include "shell/Addresses.h"
#include "shell/Skins.h"
#include "shell/WindowIds.h"
#include "shell/WindowRegistry.h"
#include "ui_CardCarouselGenerator.h"

REGISTER_WINDOW(CardCarouselGenerator)

namespace {
// These positions are the row's storage layout, shared by writing, loading and generating. Ten
// inner texts start at column 9 and end at column 18, which makes 19 columns; another inner text
// needs a larger ColumnCount and longer loops.
enum Column {
    NumberColumn = 0,
    CardColumn = 1,
    ThumbnailColumn = 2,
    LinkColumn = 3,
    PictureColumn = 4,
    TitleColumn = 5,
    PriceColumn = 6,
    FavouritesColumn = 7,
    SalesColumn = 8,
    FirstInnerTextColumn = 9,
    ColumnCount = 19,
};

const QString generated = QStringLiteral("代码生成成功！直接黏贴到网店即可！");

bool isChecked(const QTreeWidgetItem* row) { return row->checkState(NumberColumn) == Qt::Checked; }
}  // namespace

CardCarouselGenerator::CardCarouselGenerator(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::CardCarouselGenerator>()) {
    ApplyWindowSkin(Skin::Main);
    ui->setupUi(this);
    makeOverlayGroup(ui->分组框2);
    loadFragments(this);
    for (HyperlinkLabel* link : {ui->超级链接框1, ui->超级链接框2, ui->超级链接框3, ui->超级链接框4,
                                 ui->超级链接框5, ui->超级链接框8, ui->超级链接框9, ui->超级链接框10})
        link->setAddress(Addresses::of(QStringLiteral("products.carousels.advert")));

    // The number stays in sight; markup, product and inner-text columns are the row's store.
    QTreeWidget* queue = ui->超级列表框1;
    queue->header()->setMinimumSectionSize(0);
    queue->header()->setStretchLastSection(false);
    // All columns are closed first and the three visible ones reopened afterwards; the other way
    // round, the loop would hide them again.
    for (int c = 0; c < ColumnCount; ++c) queue->setColumnWidth(c, 0);
    queue->setColumnWidth(NumberColumn, 60);
    queue->setColumnWidth(TitleColumn, 160);
    queue->setColumnWidth(PriceColumn, 60);

    connect(ui->按钮1, &QPushButton::clicked, this, &CardCarouselGenerator::QueueCard);
    connect(ui->按钮2, &QPushButton::clicked, this, &CardCarouselGenerator::UpdateCardRow);
    connect(ui->按钮3, &QPushButton::clicked, this, &CardCarouselGenerator::DeleteCardRow);
    connect(ui->超级列表框1, &QTreeWidget::itemDoubleClicked, this, &CardCarouselGenerator::LoadCardRow);
    ProductExtraction::onItemPressed(ui->超级列表框1, Qt::LeftButton, [this] { PreviewProductPicture(); });
    // clicked comes from the user and not from setChecked(), so changing the box in code would
    // leave the rows alone.
    connect(ui->选择框_全部选中, &QCheckBox::clicked, this, &CardCarouselGenerator::CheckAllCards);
    connect(ui->按钮6, &QPushButton::clicked, this, &CardCarouselGenerator::GenerateCardCarouselCode);
    connect(ui->按钮7, &QPushButton::clicked, this, &CardCarouselGenerator::CopyCardCarouselCode);
    connect(ui->按钮4, &QPushButton::clicked, this, &CardCarouselGenerator::ShowInnerTexts);
    connect(ui->按钮5, &QPushButton::clicked, this, &CardCarouselGenerator::HideInnerTexts);
    connect(ui->按钮8, &QPushButton::clicked, this, &CardCarouselGenerator::OpenProductExtractor);
}

CardCarouselGenerator::~CardCarouselGenerator() = default;

// The card and its thumbnail from the product form and the inner texts as they stand now.
void CardCarouselGenerator::buildCardMarkup() {
    // Fixed fragments alternate with form values and with the ten editable inner texts, so the
    // order of the lists is the order of the markup. The product link goes into the card four
    // times and the picture address once. Both results stay in boxes, where writeRow() picks them
    // up; form edits made after this call are not in them.
    const Ui::CardCarouselGenerator& u = *ui;
    BoxText::set(
        u.编辑框39,
        joinPieces({u.编辑框2,   u.商品链接1, u.编辑框3,   u.图片地址1, u.编辑框4,  u.编辑框5,  u.编辑框6,
                    u.商品链接1, u.编辑框7,   u.商品标题1, u.编辑框8,   u.编辑框9,  u.编辑框10, u.商品价格1,
                    u.编辑框11,  u.编辑框12,  u.编辑框13,  u.商品销量1, u.编辑框14, u.编辑框15, u.编辑框16,
                    u.编辑框17,  u.编辑框18,  u.商品收藏1, u.编辑框19,  u.编辑框20, u.编辑框21, u.商品链接1,
                    u.编辑框22,  u.编辑框23,  u.编辑框24,  u.编辑框25,  u.编辑框26, u.编辑框27, u.编辑框28,
                    u.商品链接1, u.编辑框29,  u.编辑框30,  u.编辑框31}));
    // The thumbnail also carries the product number from 编辑框35, so a changed number needs new
    // markup as well as a new number column.
    BoxText::set(u.编辑框40, joinPieces({u.编辑框33, u.商品链接1, u.编辑框34, u.编辑框35, u.编辑框36,
                                         u.图片地址1, u.编辑框37}));
}

void CardCarouselGenerator::writeRow(QTreeWidgetItem* row) const {
    // The array order fixes the columns: 编辑框5 goes to column 9 and 编辑框30 to column 18.
    // LoadCardRow() must list the boxes in the same order, or texts would return to the wrong
    // places.
    const QWidget* const innerTexts[] = {ui->编辑框5,  ui->编辑框9,  ui->编辑框12, ui->编辑框15,
                                         ui->编辑框17, ui->编辑框20, ui->编辑框23, ui->编辑框25,
                                         ui->编辑框27, ui->编辑框30};
    // The number column is not written in this method; both callers set it themselves.
    for (int i = 0; i < 10; ++i) row->setText(FirstInnerTextColumn + i, BoxText::get(innerTexts[i]));
    row->setText(SalesColumn, BoxText::get(ui->商品销量1));
    row->setText(FavouritesColumn, BoxText::get(ui->商品收藏1));
    row->setText(PriceColumn, BoxText::get(ui->商品价格1));
    row->setText(TitleColumn, BoxText::get(ui->商品标题1));
    row->setText(PictureColumn, BoxText::get(ui->图片地址1));
    row->setText(LinkColumn, BoxText::get(ui->商品链接1));
    row->setText(ThumbnailColumn, BoxText::get(ui->编辑框40));
    row->setText(CardColumn, BoxText::get(ui->编辑框39));
}

// The picture address decides whether a row is made. Without one nothing is queued, but the four
// product boxes at the end are still cleared.
void CardCarouselGenerator::QueueCard() {
    buildCardMarkup();
    if (!BoxText::get(ui->图片地址1).isEmpty()) {
        auto* row = new QTreeWidgetItem;
        row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
        // Setting a state is what makes the check box appear. Rows start unchecked, so a queued
        // product stays out of the code until it is ticked.
        row->setCheckState(NumberColumn, Qt::Unchecked);
        row->setText(NumberColumn, BoxText::get(ui->编辑框35));
        writeRow(row);
        // The tree takes ownership of the row here. Making it current lets the user correct it at
        // once with the update button.
        ui->超级列表框1->addTopLevelItem(row);
        ui->超级列表框1->setCurrentItem(row);
        // Queued without a number: the form stays so the seller can number it and modify the row.
        if (BoxText::get(ui->编辑框35).isEmpty()) {
            MessageBox::show(
                QStringLiteral("商品已加入队列，但没有填写商品编号！请填写商品编号后点击“修改选中→”。"));
            return;
        }
        MessageBox::show(
            QStringLiteral("此商品已经加入队列，请进行下一个商品，或直接生成代码！注意！！修改商品编号！"));
    }
    // Only link, picture, title and price are emptied. Sales, favourites, number and inner texts
    // stay as the starting values for the next product.
    for (QWidget* box : {static_cast<QWidget*>(ui->商品链接1), static_cast<QWidget*>(ui->图片地址1),
                         static_cast<QWidget*>(ui->商品标题1), static_cast<QWidget*>(ui->商品价格1)})
        BoxText::set(box, QString());
}

// Rebuilds the markup from the form before storing, so the row's markup and its values agree. The
// check state is left as it was.
void CardCarouselGenerator::UpdateCardRow() {
    QTreeWidgetItem* row = ui->超级列表框1->currentItem();
    if (!row) return;
    buildCardMarkup();
    writeRow(row);
    row->setText(NumberColumn, BoxText::get(ui->编辑框35));
    MessageBox::show(QStringLiteral("修改成功！请进行下一项！"));
}

void CardCarouselGenerator::DeleteCardRow() {
    QTreeWidgetItem* row = ui->超级列表框1->currentItem();
    if (!row) return;
    // Deleting the item also takes it out of the tree.
    delete row;
    MessageBox::show(QStringLiteral("删除成功！"));
}

// Reverses writeRow() for the form values. The two markup columns are not loaded, because
// buildCardMarkup() makes them again from these boxes before a row is queued or updated.
void CardCarouselGenerator::LoadCardRow() {
    const QTreeWidgetItem* row = ui->超级列表框1->currentItem();
    if (!row) return;
    QWidget* const innerTexts[] = {ui->编辑框5,  ui->编辑框9,  ui->编辑框12, ui->编辑框15, ui->编辑框17,
                                   ui->编辑框20, ui->编辑框23, ui->编辑框25, ui->编辑框27, ui->编辑框30};
    for (int i = 9; i >= 0; --i) BoxText::set(innerTexts[i], row->text(FirstInnerTextColumn + i));
    BoxText::set(ui->商品销量1, row->text(SalesColumn));
    BoxText::set(ui->商品收藏1, row->text(FavouritesColumn));
    BoxText::set(ui->商品价格1, row->text(PriceColumn));
    BoxText::set(ui->商品标题1, row->text(TitleColumn));
    BoxText::set(ui->图片地址1, row->text(PictureColumn));
    BoxText::set(ui->商品链接1, row->text(LinkColumn));
    BoxText::set(ui->编辑框35, row->text(NumberColumn));
}

void CardCarouselGenerator::PreviewProductPicture() {
    const QTreeWidgetItem* row = ui->超级列表框1->currentItem();
    if (!row) return;
    // The picture is requested again on each left press, from the address stored in the row and
    // not from the form.
    ui->画板1->setBackgroundPicture(Http::get(row->text(PictureColumn)));
    ui->画板1->show();
    ui->画板1->raise();
}

void CardCarouselGenerator::CheckAllCards(bool checked) {
    ProductExtraction::setAllRowsChecked(ui->超级列表框1, checked);
}

// The three result boxes are emptied first, so a run that stops early leaves no code from the
// previous one.
void CardCarouselGenerator::GenerateCardCarouselCode() {
    BoxText::set(ui->编辑框42, QString());
    BoxText::set(ui->编辑框43, QString());
    BoxText::set(ui->编辑框44, QString());
    QTreeWidget* queue = ui->超级列表框1;
    QString cards, thumbnails;
    // Goes from the last row to the first. With rows 1, 2 and 3 queued and 1 and 3 checked, both
    // texts hold 3 and then 1, so cards and thumbnails stay in step.
    for (int i = queue->topLevelItemCount() - 1; i >= 0; --i) {
        const QTreeWidgetItem* row = queue->topLevelItem(i);
        if (!isChecked(row)) continue;
        cards += row->text(CardColumn);
        thumbnails += row->text(ThumbnailColumn);
    }
    // Nothing runs between the rows, so the boxes take the rows in one write each.
    BoxText::append(ui->编辑框43, cards);
    BoxText::append(ui->编辑框44, thumbnails);
    // Tests the joined text and not the number of ticks, so checked rows without card markup also
    // end here.
    if (BoxText::get(ui->编辑框43).isEmpty()) {
        MessageBox::show(QStringLiteral("代码生成不全，请查看方框是否打沟√！"));
        return;
    }
    // The cards come between the first two fixed fragments and the thumbnails between the second
    // and third.
    BoxText::set(ui->编辑框42,
                 joinPieces({ui->编辑框1, ui->编辑框43, ui->编辑框32, ui->编辑框44, ui->编辑框38}));
    copyCodeAndTell(BoxText::get(ui->编辑框42), generated);
}

// Copies the result box as it stands, including changes made by hand, and does not read the queue
// again.
void CardCarouselGenerator::CopyCardCarouselCode() { copyCodeAndTell(BoxText::get(ui->编辑框42), generated); }

// The group shares the window with other controls, so it is raised above them once visible.
void CardCarouselGenerator::ShowInnerTexts() {
    ui->分组框2->show();
    ui->分组框2->raise();
}

// Hiding keeps the texts in their boxes, and they still go into the next markup.
void CardCarouselGenerator::HideInnerTexts() { ui->分组框2->hide(); }

void CardCarouselGenerator::OpenProductExtractor() { openWindow(WindowId::CardProductExtractor); }
