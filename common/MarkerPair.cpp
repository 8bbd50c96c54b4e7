/*
 * Holds two marker texts and leaves the cutting to TextBetween.
 */
#include "common/MarkerPair.h"

#include "common/BoxText.h"
#include "common/TextRoutines.h"

MarkerPair MarkerPair::fromBoxes(const QWidget* leftBox, const QWidget* rightBox) {
    return {BoxText::get(leftBox), BoxText::get(rightBox)};
}

QStringList MarkerPair::all(const QString& text) const {
    QStringList pieces;
    TextBetween(text, left, right, pieces, true);
    return pieces;
}

QString MarkerPair::first(const QString& text) const {
    // The list is scratch: TextBetween also returns the first piece, or an empty string when
    // nothing matched.
    QStringList pieces;
    return TextBetween(text, left, right, pieces, false);
}
