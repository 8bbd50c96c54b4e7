#pragma once

#include <QString>

class QWidget;

// Fills the window's fragment and template boxes with their texts, kept as resources
// under :/fragments/<folder>/<box name>.txt (the folder defaults to the class name).
// Returns how many boxes were filled; a file without a box of its name is a fault and warned of.
int loadFragments(QWidget* window, const QString& folder = {});

// One fragment text by folder and name; empty when there is none.
QString fragmentText(const QString& folder, const QString& name);
