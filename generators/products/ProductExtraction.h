#pragma once

#include <QAbstractItemView>
#include <QList>
#include <QMouseEvent>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "common/ProductRow.h"

class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

// What the four product extraction windows share: the shop search-page address, the cut
// of product fields out of a page, and the report lists that hold the rows.
namespace ProductExtraction {

// The boxes of one set of address parts; the address is their plain concatenation.
struct ShopPageUrlBoxes {
    QLineEdit* base = nullptr;
    QLineEdit* path = nullptr;
    QLineEdit* extra = nullptr;
    QLineEdit* page = nullptr;
    QLineEdit* suffix = nullptr;
    QLineEdit* pageStep = nullptr;
    QLineEdit* address = nullptr;
    QLineEdit* typed = nullptr;     // a full address typed by the user
    QLineEdit* qqNumber = nullptr;  // null where the set has none

    // The example shop and search path of the settings table into the boxes.
    void setDefaults() const;
    void compose() const;
    // +1 next page, -1 previous page; no lower bound.
    void step(int direction) const;
    void applyTyped() const;
    void clearTyped() const;
    void useQqNumber() const;
};

// The default texts of the parts, from the settings table.
QString defaultShopBase();
QString defaultSearchPath();

// The two boxes of every field's marker pair, read afresh at every cut.
struct FieldMarkerBoxes {
    QWidget* titleLeft = nullptr;
    QWidget* titleRight = nullptr;
    QWidget* linkLeft = nullptr;
    QWidget* linkRight = nullptr;
    QWidget* priceLeft = nullptr;
    QWidget* priceRight = nullptr;
    QWidget* pictureLeft = nullptr;
    QWidget* pictureRight = nullptr;
};

struct ProductFields {
    QStringList titles;
    QStringList links;
    QStringList prices;
    QStringList pictures;

    static ProductFields cut(const QString& page, const FieldMarkerBoxes& markers);
    // For example "40标题40链接40价格40图片".
    QString countLine() const;
    QList<ProductRow> rows(qsizetype count) const;
};

// Report lists: columns (caption widths as given; 0 for the data columns), one row per product.
void setUpReportList(QTreeWidget* list, const QList<int>& widths);
void fillReportList(QTreeWidget* list, const QList<ProductRow>& rows, bool checkBoxes);
void appendReportRow(QTreeWidget* list, const ProductRow& row, bool checkBox);
ProductRow reportRow(const QTreeWidgetItem* item);
QList<ProductRow> checkedReportRows(const QTreeWidget* list);
void setAllRowsChecked(QTreeWidget* list, bool checked);

void setUpIconList(QAbstractItemView* list);

// "这页没有商品了" titled "提示！": a page was read and holds no products.
void tellEmptyPage(QWidget* parent);
// The GET gave no page (Http::get is empty on every failure), titled "提示！".
void tellUnreadPage(QWidget* parent);
// After a parse that found no rows: which of the two the page text shows.
void tellNoRows(QWidget* parent, const QString& page);
// The Yes/No question before ticked rows are added; true on Yes.
bool confirmAdding(QWidget* parent);
// "加入成功！" once the ticked rows are added.
void tellAdded(QWidget* parent);
// The maker's shop, from the advert labels.
void openAdvert();

// The product list of the product block generator, while that window is open.
QTreeWidget* blockGeneratorList();

// Calls back when an item of the view is pressed with the button, after the view has
// made it the selected one.
void onItemPressed(QAbstractItemView* view, Qt::MouseButton button, std::function<void()> handler);
// Calls back on a mouse event of the type and button on the widget (double clicks, releases).
void onMouse(QWidget* widget, QEvent::Type type, Qt::MouseButton button, std::function<void()> handler);

}  // namespace ProductExtraction
