#include "SearchRankQuery.h"

#include <QEvent>
#include <QFile>
#include <QHash>
#include <QHeaderView>
#include <utility>

#include "common/BoxText.h"
#include "common/MarkerPair.h"
#include "common/Piece.h"
#include "platform/Dialogs.h"
#include "platform/net/Http.h"
#include "platform/net/Wait.h"
#include "platform/MessageBox.h"
#include "platform/Shell.h"
#include "platform/controls/OverlayGroup.h"
#include "shell/Addresses.h"
#include "shell/Globals.h"
#include "shell/WindowRegistry.h"
#include "ui_SearchRankQuery.h"

REGISTER_WINDOW(SearchRankQuery)

namespace {
SearchRankQuery::DateSource& dateSource() {
    // One source shared by all windows of this class, created on first use. While it is empty,
    // today() falls back to the system clock.
    static SearchRankQuery::DateSource source;
    return source;
}

QDate today() { return dateSource() ? dateSource()() : QDate::currentDate(); }

// Every search result page lists this many items; the address counts items, not pages.
constexpr int itemsPerPage = 40;

const QString stopMessage = QStringLiteral(
    "已经查询完成了！如果没有你的店铺，还需要优化哦，"
    "试试把标题里的关键词、主图和价格再调整一下，过几天再来查一次吧！");

const QString unreadMessage = QStringLiteral("搜索页面没有读取到，请检查网络连接后再查询！");

void setPageText(const QString& text) {
    // Without a Globals object the text is dropped, so callers need no check of their own.
    if (Globals* g = globals()) g->pageText = text;
}

}  // namespace

void SearchRankQuery::setDateSource(DateSource source) { dateSource() = std::move(source); }

SearchRankQuery::SearchRankQuery(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::SearchRankQuery>()) {
    ui->setupUi(this);
    makeOverlayGroup(ui->分组框3);
    ui->编辑框4->setText(Addresses::of(QStringLiteral("tools.searchHost")) + QStringLiteral("/search?q="));
    ui->超级链接框1->setAddress(Addresses::of(QStringLiteral("tools.rankAdvert1")));
    ui->超级链接框2->setAddress(Addresses::of(QStringLiteral("tools.rankAdvert2")));
    // One width per Column value, in enum order. A column added to the enum needs its width at the
    // same place here, or the missing last entry becomes 0.
    static constexpr int widths[ColumnCount]{60, 110, 60, 80, 110, 100, 220, 70, 120, 110, 110};
    for (QTreeWidget* list : {ui->超级列表框1, ui->超级列表框2})
        for (int c = 0; c < ColumnCount; ++c) list->header()->resizeSection(c, widths[c]);
    // A label has no double-click signal, so the event filter watches for it.
    ui->标签1->installEventFilter(this);

    connect(ui->按钮1, &QPushButton::clicked, this, &SearchRankQuery::RunRankSearch);
    // A changed 编辑框9 empties only the full list; the matches collected in 超级列表框2 stay.
    connect(ui->编辑框9, &QLineEdit::textChanged, this, &SearchRankQuery::ClearResults);
    connect(ui->按钮8, &QPushButton::clicked, this, &SearchRankQuery::NextResultPage);
    connect(ui->按钮9, &QPushButton::clicked, this, &SearchRankQuery::PreviousResultPage);
    connect(ui->按钮10, &QPushButton::clicked, ui->分组框1, &QWidget::show);
    connect(ui->按钮14, &QPushButton::clicked, ui->分组框1, &QWidget::hide);
    connect(ui->按钮11, &QPushButton::clicked, this, &SearchRankQuery::ComposeSearchUrl);
    connect(ui->按钮12, &QPushButton::clicked, this, [this] {
        ui->编辑框4->clear();
        ui->编辑框6->clear();
        ui->编辑框5->clear();
    });
    // 标签1's double click shows 分组框2 (eventFilter).
    connect(ui->按钮13, &QPushButton::clicked, ui->分组框2, &QWidget::hide);
    connect(ui->按钮3, &QPushButton::clicked, this, &SearchRankQuery::ClearShopIdMarkers);
    for (QTreeWidget* list : {ui->超级列表框1, ui->超级列表框2}) {
        connect(list, &QTreeWidget::currentItemChanged, this, &SearchRankQuery::ShowItemPicture);
        connect(list, &QTreeWidget::itemDoubleClicked, this, [this, list] { OpenItemLink(list); });
        connect(list, &QTreeWidget::customContextMenuRequested, this, [this, list] { OpenResultPage(list); });
    }
    connect(ui->按钮2, &QPushButton::clicked, this, &SearchRankQuery::AppendPageSource);
    connect(ui->按钮5, &QPushButton::clicked, this, &SearchRankQuery::FetchPageSource);
    connect(ui->按钮4, &QPushButton::clicked, this, &SearchRankQuery::ClearPageText);
    connect(ui->按钮6, &QPushButton::clicked, this, &SearchRankQuery::OpenPageTextFile);

    setWindowTitle(QStringLiteral("Ostrel淘宝商品排名查询助手-") + ui->编辑框8->text() +
                   QStringLiteral("专用"));
    setPageText(QStringLiteral("欲取中间的文本：\r\n\r\n"));
    // Comes after the host has been written to 编辑框4, so that the address box holds a complete
    // address before the first click.
    ComposeSearchUrl();
}

SearchRankQuery::~SearchRankQuery() = default;

bool SearchRankQuery::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui->标签1 && event->type() == QEvent::MouseButtonDblClick) ui->分组框2->show();
    // The double click is only observed, not consumed, so the label still handles it.
    return QWidget::eventFilter(watched, event);
}

void SearchRankQuery::ComposeSearchUrl() {
    const QDate date = today();
    // Year, month and day without leading zeros: 8 April 2014 is 201448.
    const QString day =
        QString::number(date.year()) + QString::number(date.month()) + QString::number(date.day());
    // 编辑框6 counts pages from 0 while the address counts items: page 0 gives offset 0 and page 2
    // gives 80.
    const QString offset = numberText(boxNumber(ui->编辑框6) * itemsPerPage);
    ui->编辑框2->setText(joinPieces({ui->编辑框4, ui->编辑框9, ui->编辑框10, day, ui->编辑框11, offset}));
}

void SearchRankQuery::RunRankSearch() {
    ui->分组框3->show();
    MessageBox::show(QStringLiteral("系统提示！开始查询，请稍等！"));
    const qint64 total = boxInteger(ui->编辑框22);
    // The pages are one run: after 取消 or a close the next page fails at once.
    Wait::Run run(this, total);
    for (qint64 i = 1; i <= total; ++i) {
        run.step(i);
        ComposeSearchUrl();
        const QString page = Http::getText(ui->编辑框2->text());
        setPageText(page);
        // A page that could not be read says nothing about the shop's rank: say so rather
        // than report the search as done.
        if (page.isEmpty()) {
            ui->分组框3->hide();
            MessageBox::show(unreadMessage);
            return;
        }
        // Past the last result page nothing is listed.
        if (!listResultPage(page)) {
            ui->分组框3->hide();
            MessageBox::show(stopMessage);
            return;
        }
        ui->编辑框6->setText(numberText(boxNumber(ui->编辑框6) + boxNumber(ui->编辑框7)));
        ui->编辑框20->setText(numberText(boxNumber(ui->编辑框6) + 1));
    }
    MessageBox::show(QStringLiteral("本次设定页数查询完成！"));
    ui->分组框3->hide();
}

bool SearchRankQuery::listResultPage(const QString& page) {
    const auto cut = [&page](QWidget* left, QWidget* right) {
        return MarkerPair::fromBoxes(left, right).all(page);
    };
    const QStringList shopIds = cut(ui->编辑框_左边内容, ui->编辑框_右边内容);
    if (shopIds.isEmpty()) return false;
    const QStringList itemIds = cut(ui->编辑框_左边内容2, ui->编辑框_右边内容2);
    const QStringList sales = cut(ui->编辑框_左边内容4, ui->编辑框_右边内容4);
    const QStringList prices = cut(ui->编辑框_左边内容5, ui->编辑框_右边内容5);
    const QStringList pictures = cut(ui->编辑框_左边内容6, ui->编辑框_右边内容6);
    const QStringList links = cut(ui->编辑框_左边内容7, ui->编辑框_右边内容7);
    // Owner name and title are cut where each row's own shop id and item id stand.
    const QHash<QString, QString> owners =
        firstPiecesAfterIds(page, shopIds, MarkerPair::fromBoxes(ui->编辑框_左边内容1, ui->编辑框_右边内容1));
    const QStringList rowItemIds = [&] {
        QStringList ids = itemIds.mid(0, shopIds.size());
        while (ids.size() < shopIds.size()) ids << QString();
        return ids;
    }();
    const QHash<QString, QString> titles = firstPiecesAfterIds(
        page, rowItemIds, MarkerPair::fromBoxes(ui->编辑框_左边内容3, ui->编辑框_右边内容3));

    for (qsizetype j = 0; j < shopIds.size(); ++j) {
        QStringList row(ColumnCount);
        row[PageColumn] = QStringLiteral("第") + ui->编辑框20->text() + QStringLiteral("页");
        row[PageAddressColumn] = ui->编辑框2->text();
        row[PlaceColumn] = QStringLiteral("第%1名").arg(j + 1);
        row[ShopIdColumn] = shopIds[j];
        row[OwnerColumn] = owners.value(row[ShopIdColumn]);
        row[ItemIdColumn] = rowItemIds[j];
        row[TitleColumn] = titles.value(row[ItemIdColumn]);
        row[PriceColumn] = prices.value(j);
        row[SalesColumn] = sales.value(j);
        row[PictureColumn] = pictures.value(j);
        row[LinkColumn] = links.value(j);
        auto* item = new QTreeWidgetItem(ui->超级列表框1, row);
        if (row[OwnerColumn] == ui->编辑框8->text()) {
            MessageBox::show(QStringLiteral("已经查到一个！"));
            ui->超级列表框2->addTopLevelItem(item->clone());
        }
    }
    return true;
}

void SearchRankQuery::ClearResults() { ui->超级列表框1->clear(); }

void SearchRankQuery::NextResultPage() {
    // Moves the page number by the step in 编辑框7 and rebuilds the address; nothing is fetched until
    // a search or a source button is used.
    ui->编辑框6->setText(numberText(boxNumber(ui->编辑框6) + boxNumber(ui->编辑框7)));
    ComposeSearchUrl();
}

void SearchRankQuery::PreviousResultPage() {
    ui->编辑框6->setText(numberText(boxNumber(ui->编辑框6) - boxNumber(ui->编辑框7)));
    ComposeSearchUrl();
}

void SearchRankQuery::ClearShopIdMarkers() {
    ui->编辑框_左边内容->clear();
    ui->编辑框_右边内容->clear();
}

void SearchRankQuery::ShowItemPicture(QTreeWidgetItem* current) {
    // The signal passes null when no row is current any more, for instance after the list is
    // emptied.
    if (!current) return;
    ui->画板1->setBackgroundPicture(Http::get(current->text(PictureColumn)));
    ui->画板1->show();
}

void SearchRankQuery::OpenItemLink(QTreeWidget* list) {
    if (QTreeWidgetItem* item = list->currentItem()) Shell::openUrl(item->text(LinkColumn));
}

void SearchRankQuery::OpenResultPage(QTreeWidget* list) {
    if (QTreeWidgetItem* item = list->currentItem()) Shell::openUrl(item->text(PageAddressColumn));
}

// Fetches the address as it stands in 编辑框2 without composing it again, so an address edited by
// hand is used. The shared page text is not changed here.
void SearchRankQuery::AppendPageSource() { BoxText::append(ui->编辑框1, Http::getText(ui->编辑框2->text())); }

void SearchRankQuery::FetchPageSource() { ui->编辑框1->setText(Http::getText(ui->编辑框2->text())); }

void SearchRankQuery::ClearPageText() { setPageText(QString()); }

void SearchRankQuery::OpenPageTextFile() {
    const QString file =
        Dialogs::openFile(QStringLiteral("打开文件"), QStringLiteral("文本文件（*.txt） (*.txt)"), {}, this);
    // Stays empty unless the file opens, so every outcome goes through the same decode and store
    // below.
    QByteArray bytes;
    if (!file.isEmpty()) {
        QFile f(file);
        if (f.open(QIODevice::ReadOnly)) bytes = f.readAll();
    }
    // A cancelled dialog or an unreadable file leaves an empty page text.
    setPageText(Http::decodePage(bytes));
}
