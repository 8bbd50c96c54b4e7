#pragma once

#include <QList>
#include <QString>
#include <functional>

class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

// One slide of a full-screen carousel as its list row stores it.
struct SlideRow {
    QString caption;
    QString code;
    QString thumbnail;
    QString countdown;
};

// The slide list of the full-screen carousel windows: a report list that shows only the
// caption and keeps each slide's code, thumbnail address (and countdown block) in
// zero-width columns. The list operations here are the ones every such window offers.
class SlideList {
public:
    enum Column { Caption = 0, Code = 1, Thumbnail = 2, Countdown = 3 };

    // The boxes the operations read and write: the slide code (编辑框_代码1), the thumbnail
    // address (编辑框_代码2), the module name (编辑框_代码3) and the finished module (编辑框5).
    struct Boxes {
        QWidget* code;
        QWidget* thumbnail;
        QWidget* name;
        QWidget* output;
    };

    SlideList(QTreeWidget* list, Boxes boxes, int captionWidth);

    QTreeWidget* view() const { return m_list; }
    int count() const;
    SlideRow row(int index) const;
    // Rows from the last appended to the first: the order in which the code emits them.
    QList<SlideRow> rowsFromLast() const;
    // The row the user clicked or the one appended last; null when none is selected.
    QTreeWidgetItem* selected() const;

    // Runs after the list has taken a double click / a right-button press anywhere on it
    // (over a row or below the rows), so the row under the mouse is the selected one.
    void onDoubleClick(std::function<void()> handler);
    void onRightPress(std::function<void()> handler);

    // Appends at the end and selects the new row.
    void append(const SlideRow& row);

    // AddModuleRow: a row from the three boxes; nothing when the code box is empty.
    void addModuleRow();
    void updateModuleRow();
    void deleteModuleRow();
    // The selected row back into the three boxes (empty texts without a selected row).
    void restoreRowToBoxes();
    void clearModuleCode();
    void clearThumbnailUrl();
    void copyCarouselCode();

private:
    QTreeWidget* const m_list;
    const Boxes m_boxes;
};
