/*
 * Keeps carousel slides as rows of a tree widget, with the row's text columns as the only store.
 * Append, update and delete change the rows from the form's boxes, and restoring copies the
 * selected row back into them. Most operations act on the selected row, so appending selects the
 * new row and mouse handlers are delayed until the list has updated its selection.
 */
#include "generators/home/SlideList.h"

#include <QEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <QTimer>
#include <QTreeWidget>

#include "common/CodeOutput.h"
#include "common/BoxText.h"
#include "platform/MessageBox.h"

namespace {
// Watches the list's viewport for one kind of mouse event.
class MouseWatcher : public QObject {
public:
    // The viewport becomes the parent, so the watcher is freed with the list and callers need not
    // keep the pointer.
    MouseWatcher(QWidget* viewport, QEvent::Type type, Qt::MouseButton button, std::function<void()> handler)
        : QObject(viewport), m_type(type), m_button(button), m_handler(std::move(handler)) {
        viewport->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // The type is compared first because the cast is valid only for mouse events. The zero
        // timer runs the handler once control is back in the event loop, when the list has already
        // moved its selection; called directly, it would see the previous row.
        if (event->type() == m_type && static_cast<QMouseEvent*>(event)->button() == m_button)
            QTimer::singleShot(0, this, m_handler);
        // Returning false lets the event go on to the list, which still has to select the row.
        return false;
    }

private:
    const QEvent::Type m_type;
    const Qt::MouseButton m_button;
    const std::function<void()> m_handler;
};
}  // namespace

SlideList::SlideList(QTreeWidget* list, Boxes boxes, int captionWidth) : m_list(list), m_boxes(boxes) {
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setRootIsDecorated(false);
    // A stretched last section would widen a storage column and show its text.
    m_list->header()->setStretchLastSection(false);
    m_list->header()->setMinimumSectionSize(0);
    m_list->setColumnWidth(Caption, captionWidth);
    for (int c = 1; c < m_list->columnCount(); ++c) m_list->setColumnWidth(c, 0);
}

void SlideList::onDoubleClick(std::function<void()> handler) {
    new MouseWatcher(m_list->viewport(), QEvent::MouseButtonDblClick, Qt::LeftButton, std::move(handler));
}

void SlideList::onRightPress(std::function<void()> handler) {
    new MouseWatcher(m_list->viewport(), QEvent::MouseButtonPress, Qt::RightButton, std::move(handler));
}

int SlideList::count() const { return m_list->topLevelItemCount(); }

SlideRow SlideList::row(int index) const {
    const QTreeWidgetItem* item = m_list->topLevelItem(index);
    // An index out of range gives a row of empty texts. A list without the countdown column gives
    // an empty countdown in the same way.
    if (!item) return {};
    return {item->text(Caption), item->text(Code), item->text(Thumbnail), item->text(Countdown)};
}

QList<SlideRow> SlideList::rowsFromLast() const {
    QList<SlideRow> rows;
    // Rows appended as A, B, C come back as C, B, A.
    for (int i = count() - 1; i >= 0; --i) rows << row(i);
    return rows;
}

QTreeWidgetItem* SlideList::selected() const {
    const auto items = m_list->selectedItems();
    return items.isEmpty() ? nullptr : items.first();
}

void SlideList::append(const SlideRow& row) {
    auto* item = new QTreeWidgetItem(m_list);
    item->setText(Caption, row.caption);
    item->setText(Code, row.code);
    item->setText(Thumbnail, row.thumbnail);
    // A three-column list has no place for the countdown, so it is dropped there.
    if (m_list->columnCount() > Countdown) item->setText(Countdown, row.countdown);
    m_list->setCurrentItem(item);
}

// The countdown is left empty, since the boxes hold none. An empty name does not stop the row: it
// is appended first and the message follows.
void SlideList::addModuleRow() {
    const QString code = BoxText::get(m_boxes.code);
    if (code.isEmpty()) return;
    const QString name = BoxText::get(m_boxes.name);
    append({name, code, BoxText::get(m_boxes.thumbnail), {}});
    if (name.isEmpty()) MessageBox::show(QStringLiteral("亲！您没有输入全屏模块的代码哦奥o(∩_∩)o "));
}

// The countdown column is not written, so a slide that has one keeps it through an edit.
void SlideList::updateModuleRow() {
    if (QTreeWidgetItem* item = selected()) {
        item->setText(Thumbnail, BoxText::get(m_boxes.thumbnail));
        item->setText(Code, BoxText::get(m_boxes.code));
        item->setText(Caption, BoxText::get(m_boxes.name));
    }
    MessageBox::show(QStringLiteral("修改成功！"));
}

void SlideList::deleteModuleRow() {
    if (QTreeWidgetItem* item = selected()) {
        delete item;
        // The next row is not chosen for the user: a second click must not delete it.
        m_list->clearSelection();
        // Qt tracks the current row apart from the selection, so both are reset.
        m_list->setCurrentItem(nullptr);
    }
    MessageBox::show(QStringLiteral("删除成功！"));
}

void SlideList::restoreRowToBoxes() {
    const QTreeWidgetItem* item = selected();
    BoxText::set(m_boxes.thumbnail, item ? item->text(Thumbnail) : QString());
    BoxText::set(m_boxes.code, item ? item->text(Code) : QString());
    BoxText::set(m_boxes.name, item ? item->text(Caption) : QString());
}

void SlideList::clearModuleCode() {
    BoxText::set(m_boxes.code, QString());
    MessageBox::show(QStringLiteral("清空成功！"));
}

void SlideList::clearThumbnailUrl() {
    BoxText::set(m_boxes.thumbnail, QString());
    MessageBox::show(QStringLiteral("清空成功！"));
}

// Copies the output box as it stands, without building the module again.
void SlideList::copyCarouselCode() {
    copyCodeAndTell(BoxText::get(m_boxes.output), QStringLiteral("代码已经复制到剪切板!"));
}
