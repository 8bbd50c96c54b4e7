/*
 * Makes each group a toolbox page holding a list, and reports a click as group and row, both
 * counted from 0.
 */
#include "platform/controls/RollUpMenu.h"

#include <QListWidget>

RollUpMenu::RollUpMenu(QWidget* parent) : QToolBox(parent) {}

void RollUpMenu::addGroup(const QString& caption, const QStringList& entries) {
    auto* list = new QListWidget(this);
    list->addItems(entries);
    list->setFrameShape(QFrame::NoFrame);
    // Read before addItem, so it equals the new page's index: 2 when two groups exist.
    const int group = count();
    connect(list, &QListWidget::itemClicked, this,
            [this, list, group](QListWidgetItem* item) { emit entryClicked(group, list->row(item)); });
    addItem(list, caption);
}

QStringList RollUpMenu::items(int group) const {
    QStringList out;
    // An index without a page gives null here, and the result stays empty.
    if (auto* list = qobject_cast<QListWidget*>(widget(group)))
        for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
    return out;
}

void RollUpMenu::clickEntry(int group, int item) { emit entryClicked(group, item); }
