#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

// One product in list-column order; each field exactly the piece that was cut out.
struct ProductRow {
    QString title;
    QString price;
    QString pictureUrl;
    QString itemLink;

    bool operator==(const ProductRow&) const = default;
};

// Rows paired by position from the field lists of one page; a shorter list gives empty cells.
QList<ProductRow> pairProductFields(const QStringList& titles, const QStringList& prices,
                                    const QStringList& pictures, const QStringList& links, qsizetype rows);

// Input boxes of a generator window that receive one product from its extraction window.
struct ProductSlot {
    QWidget* title = nullptr;
    QWidget* price = nullptr;
    QWidget* pictureUrl = nullptr;
    QWidget* itemLink = nullptr;

    void fill(const ProductRow& row) const;
};

// The first slot whose picture address is empty takes the row; false when none is empty.
bool fillFirstEmptySlot(const QList<ProductSlot>& slotList, const ProductRow& row);
