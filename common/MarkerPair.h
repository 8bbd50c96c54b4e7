#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

class QWidget;

// A left and a right marker, usually held in two user-editable boxes; each field of a
// fetched page is cut out by one pair.
struct MarkerPair {
    QString left;
    QString right;

    static MarkerPair fromBoxes(const QWidget* leftBox, const QWidget* rightBox);

    QStringList all(const QString& text) const;
    QString first(const QString& text) const;
};

// For every id: the first piece of the pair {id + left, right}, as first() cuts it, found
// in one pass over the page's occurrences of left instead of one search of the page per id.
QHash<QString, QString> firstPiecesAfterIds(const QString& page, const QStringList& ids,
                                            const MarkerPair& markers);
