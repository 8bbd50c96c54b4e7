/*
 * Carries a shop's search page from its address to rows in a list. ShopPageUrlBoxes puts the
 * address together, the calling window fetches the page, ProductFields cuts four separate field
 * lists out of its text, and rows() pairs them by product. The list helpers then show those rows
 * and read the ticked ones back, both relying on the same column order. The mouse helpers at the
 * end let a window react to one particular button.
 */
#include "generators/products/ProductExtraction.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QListView>
#include <QTreeWidget>

#include "common/BoxText.h"
#include "common/MarkerPair.h"
#include "platform/MessageBox.h"
#include "platform/Shell.h"
#include "shell/Addresses.h"
#include "shell/WindowIds.h"
#include "shell/WindowRegistry.h"

namespace ProductExtraction {

// Ends in a slash because the parts are joined without any separator.
QString defaultShopBase() {
    return QStringLiteral("http://") + Addresses::of(QStringLiteral("products.extraction.shopHost")) +
           QLatin1Char('/');
}

// Ends in "pageNo=" so that the page number can follow directly, unless the extra part comes
// between.
QString defaultSearchPath() {
    return QStringLiteral("search.htm?spm=") + Addresses::of(QStringLiteral("products.extraction.spm")) +
           QStringLiteral("&mid=") + Addresses::of(QStringLiteral("products.extraction.mid")) +
           QStringLiteral("&search=y&pageNo=");
}

// Writes the address for page 1 directly and leaves the page, extra and suffix boxes alone, so a
// later compose() may give another address if those hold something else. typed may be null here,
// while applyTyped() and clearTyped() need it set.
void ShopPageUrlBoxes::setDefaults() const {
    const QString example = defaultShopBase() + defaultSearchPath() + QLatin1Char('1');
    base->setText(defaultShopBase());
    path->setText(defaultSearchPath());
    address->setText(example);
    if (typed) typed->setText(example);
}

void ShopPageUrlBoxes::compose() const {
    address->setText(base->text() + path->text() + extra->text() + page->text() + suffix->text());
}

// Moves by the amount in pageStep, so page 40 with a step of 20 and direction -1 gives 20. The
// address is then composed anew, which replaces one taken over by applyTyped().
void ShopPageUrlBoxes::step(int direction) const {
    page->setText(numberText(boxNumber(page) + direction * boxNumber(pageStep)));
    compose();
}

void ShopPageUrlBoxes::applyTyped() const { address->setText(typed->text()); }

void ShopPageUrlBoxes::clearTyped() const { typed->setText(QString()); }

// Replaces the whole search path by the text of the number box; the address box does not follow
// until compose() or step() runs.
void ShopPageUrlBoxes::useQqNumber() const {
    if (qqNumber) path->setText(qqNumber->text());
}

// The initialisers follow the member order titles, links, prices, pictures. Each field is cut on
// its own, so the lists can differ in length when a marker pair matches more or less often than
// the others.
ProductFields ProductFields::cut(const QString& page, const FieldMarkerBoxes& m) {
    return {MarkerPair::fromBoxes(m.titleLeft, m.titleRight).all(page),
            MarkerPair::fromBoxes(m.linkLeft, m.linkRight).all(page),
            MarkerPair::fromBoxes(m.priceLeft, m.priceRight).all(page),
            MarkerPair::fromBoxes(m.pictureLeft, m.pictureRight).all(page)};
}

QString ProductFields::countLine() const {
    return QStringLiteral("%1标题%2链接%3价格%4图片")
        .arg(titles.size())
        .arg(links.size())
        .arg(prices.size())
        .arg(pictures.size());
}

QList<ProductRow> ProductFields::rows(qsizetype count) const {
    // The argument order differs from the member order: prices and pictures come before links. All
    // four are string lists, so the compiler would not notice a swap.
    return pairProductFields(titles, prices, pictures, links, count);
}

void setUpReportList(QTreeWidget* list, const QList<int>& widths) {
    // Lets a width of 0 really hide a column; the header would otherwise hold it at its minimum
    // size.
    list->header()->setMinimumSectionSize(0);
    list->header()->setStretchLastSection(false);
    for (int i = 0; i < widths.size(); ++i) list->setColumnWidth(i, widths[i]);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
}

namespace {
// Sets the column order that reportRow() reads back: title, price, picture address, link. The
// caller or the list it is added to owns the item.
QTreeWidgetItem* makeItem(const ProductRow& row, bool checkBox) {
    auto* item = new QTreeWidgetItem(QStringList{row.title, row.price, row.pictureUrl, row.itemLink});
    if (checkBox) {
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, Qt::Unchecked);
    }
    return item;
}
}  // namespace

void fillReportList(QTreeWidget* list, const QList<ProductRow>& rows, bool checkBoxes) {
    QList<QTreeWidgetItem*> items;
    items.reserve(rows.size());
    for (const ProductRow& row : rows) items << makeItem(row, checkBoxes);
    // One insertion, so the view lays itself out once and not per row.
    list->addTopLevelItems(items);
}

void appendReportRow(QTreeWidget* list, const ProductRow& row, bool checkBox) {
    list->addTopLevelItem(makeItem(row, checkBox));
}

ProductRow reportRow(const QTreeWidgetItem* item) {
    // No item gives a row with empty fields, so a caller can pass currentItem() without testing
    // it.
    if (!item) return {};
    return {item->text(0), item->text(1), item->text(2), item->text(3)};
}

QList<ProductRow> checkedReportRows(const QTreeWidget* list) {
    QList<ProductRow> rows;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = list->topLevelItem(i);
        // A row made without a check box reports Unchecked, so it is never included.
        if (item->checkState(0) == Qt::Checked) rows << reportRow(item);
    }
    return rows;
}

// Setting a check state also gives a box to rows that were created without one.
void setAllRowsChecked(QTreeWidget* list, bool checked) {
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        list->topLevelItem(i)->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
}

void setUpIconList(QAbstractItemView* list) {
    list->setIconSize(QSize(80, 80));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    // Icon mode and uniform sizes exist only in QListView; another kind of view just gets the icon
    // size and single selection.
    if (auto* view = qobject_cast<QListView*>(list)) {
        view->setViewMode(QListView::IconMode);
        view->setUniformItemSizes(true);
    }
}

void tellEmptyPage(QWidget* parent) {
    MessageBox::show(QStringLiteral("这页没有商品了"), QStringLiteral("提示！"), MessageBox::Buttons::Ok,
                     MessageBox::Icon::None, parent);
}

void tellUnreadPage(QWidget* parent) {
    MessageBox::show(QStringLiteral("店铺页面没有读取到，请检查网络连接和店铺地址后再试！"),
                     QStringLiteral("提示！"), MessageBox::Buttons::Ok, MessageBox::Icon::None, parent);
}

void tellNoRows(QWidget* parent, const QString& page) {
    if (page.isEmpty())
        tellUnreadPage(parent);
    else
        tellEmptyPage(parent);
}

bool confirmAdding(QWidget* parent) {
    return MessageBox::show(QStringLiteral("按 是 则确认加入！，按 否 则取消加入"), QStringLiteral("请选择"),
                            MessageBox::Buttons::YesNo, MessageBox::Icon::None, parent) == MessageBox::Yes;
}

void tellAdded(QWidget* parent) {
    MessageBox::show(QStringLiteral("加入成功！"), QString(), MessageBox::Buttons::Ok, MessageBox::Icon::None,
                     parent);
}

void openAdvert() { Shell::openUrl(Addresses::of(QStringLiteral("products.extraction.advert"))); }

// Looks the list up by its object name, so renaming it in the form would make this return null,
// the same as when the window is not found. Callers have to test for null.
QTreeWidget* blockGeneratorList() {
    QWidget* generator =
        WindowRegistry::instance().find(QString::fromLatin1(WindowId::ProductBlockModuleGenerator));
    return generator ? generator->findChild<QTreeWidget*>(QStringLiteral("超级列表框1")) : nullptr;
}

namespace {
// Notes the button of every press on a view, so the view's pressed signal (sent after it
// selected the item) can be told apart by button.
class PressWatcher : public QObject {
public:
    // Mouse events of an item view arrive at its viewport, so a filter on the view itself would
    // miss them.
    PressWatcher(QAbstractItemView* view) : QObject(view) { view->viewport()->installEventFilter(this); }
    Qt::MouseButton button = Qt::NoButton;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // The second press of a double click arrives as its own event type and has to be noted
        // too, or the button of an earlier press would still be stored.
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
            button = static_cast<QMouseEvent*>(event)->button();
        // The event is passed on, since the view must still select the item and send its pressed
        // signal.
        return false;
    }
};

class MouseFilter : public QObject {
public:
    MouseFilter(QWidget* widget, QEvent::Type type, Qt::MouseButton button, std::function<void()> handler)
        : QObject(widget), m_type(type), m_button(button), m_handler(std::move(handler)) {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // The type is compared before the cast, so type has to be one that comes with a
        // QMouseEvent.
        if (event->type() == m_type && static_cast<QMouseEvent*>(event)->button() == m_button) m_handler();
        return false;
    }

private:
    QEvent::Type m_type;
    Qt::MouseButton m_button;
    std::function<void()> m_handler;
};
}  // namespace

void onItemPressed(QAbstractItemView* view, Qt::MouseButton button, std::function<void()> handler) {
    // The filter sees the press before the view does, so the button is already stored when pressed
    // is sent. The watcher is a child of the view and the context of the connection, so both end
    // with the view.
    auto* watcher = new PressWatcher(view);
    QObject::connect(view, &QAbstractItemView::pressed, watcher, [watcher, button, handler] {
        if (watcher->button == button) handler();
    });
}

void onMouse(QWidget* widget, QEvent::Type type, Qt::MouseButton button, std::function<void()> handler) {
    // Not a leak: the filter makes itself a child of the widget and is deleted with it.
    new MouseFilter(widget, type, button, std::move(handler));
}

}  // namespace ProductExtraction
