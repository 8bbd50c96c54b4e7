/*
 * Turns parallel field lists into rows and puts a row into the first free group of input boxes.
 */
#include "common/ProductRow.h"

#include "common/BoxText.h"

QList<ProductRow> pairProductFields(const QStringList& titles, const QStringList& prices,
                                    const QStringList& pictures, const QStringList& links, qsizetype rows) {
    QList<ProductRow> out;
    out.reserve(rows);
    // value(i) gives an empty string past a list's end: with rows = 3 and two prices, the third
    // row has no price.
    for (qsizetype i = 0; i < rows; ++i)
        out.append({titles.value(i), prices.value(i), pictures.value(i), links.value(i)});
    return out;
}

void ProductSlot::fill(const ProductRow& row) const {
    if (title) BoxText::set(title, row.title);
    if (price) BoxText::set(price, row.price);
    if (pictureUrl) BoxText::set(pictureUrl, row.pictureUrl);
    if (itemLink) BoxText::set(itemLink, row.itemLink);
}

bool fillFirstEmptySlot(const QList<ProductSlot>& slotList, const ProductRow& row) {
    for (const ProductSlot& s : slotList) {
        // Only the picture address marks a slot as taken.
        if (BoxText::get(s.pictureUrl).isEmpty()) {
            s.fill(row);
            return true;
        }
    }
    return false;
}
