#pragma once

#include "common/Piece.h"

// The row number the user types between "在本页第" and "排特效图", spliced between a
// class-name stem and a suffix so that copies of one module on one page stay apart.
struct RowTag {
    QWidget* box;

    // stem + row + suffix, as pieces for an assembly.
    QList<Piece> className(const QString& stem, const QString& suffix = {}) const {
        return {Piece(stem), Piece(box), Piece(suffix)};
    }
};
