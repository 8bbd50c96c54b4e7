/*
 * Reads a box afresh on each call, or returns the stored text.
 */
#include "common/Piece.h"

#include "common/BoxText.h"

QString Piece::text() const { return m_box ? BoxText::get(m_box) : m_text; }

QString joinPieces(const QList<Piece>& pieces) {
    QString out;
    for (const Piece& p : pieces) out += p.text();
    return out;
}
