/*
 * Runs the generate step through the output box: what is copied is the text read back from it.
 */
#include "common/FragmentAssembly.h"

#include "common/BoxText.h"
#include "common/CodeOutput.h"
#include "platform/Clipboard.h"

bool assembleFragments(QWidget* output, const QList<Piece>& pieces, const QString& message) {
    Clipboard::setText(QString());
    BoxText::set(output, QString());
    BoxText::append(output, joinPieces(pieces));
    return copyCodeAndTell(BoxText::get(output), message);
}
