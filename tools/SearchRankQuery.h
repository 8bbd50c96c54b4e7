#pragma once

#include <QDate>
#include <QWidget>
#include <functional>
#include <memory>

class QTreeWidget;
class QTreeWidgetItem;

namespace Ui {
class SearchRankQuery;
}

// Where a shop's items stand in the marketplace's keyword search: fetches the result pages
// one after another, lists every item found and copies the owner's items into a second list.
class SearchRankQuery : public QWidget {
    Q_OBJECT

public:
    explicit SearchRankQuery(QWidget* parent = nullptr);
    ~SearchRankQuery() override;

    // The columns of both result lists.
    enum Column {
        PageColumn,
        PageAddressColumn,
        PlaceColumn,
        ShopIdColumn,
        OwnerColumn,
        ItemIdColumn,
        TitleColumn,
        PriceColumn,
        SalesColumn,
        PictureColumn,
        LinkColumn,
        ColumnCount
    };

    // The local date that goes into the search address; tests fix it, an empty one restores the clock.
    using DateSource = std::function<QDate()>;
    static void setDateSource(DateSource source);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void ComposeSearchUrl();
    void RunRankSearch();
    void ClearResults();
    void NextResultPage();
    void PreviousResultPage();
    void ClearShopIdMarkers();
    void AppendPageSource();
    void FetchPageSource();
    void ClearPageText();
    void OpenPageTextFile();

private:
    // Lists the items of one result page; false when it holds none.
    bool listResultPage(const QString& page);
    void ShowItemPicture(QTreeWidgetItem* current);
    void OpenItemLink(QTreeWidget* list);
    void OpenResultPage(QTreeWidget* list);

    const std::unique_ptr<Ui::SearchRankQuery> ui;
};
