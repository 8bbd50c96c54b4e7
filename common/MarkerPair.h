#pragma once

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
