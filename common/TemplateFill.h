#pragma once

#include "common/Piece.h"

// A placeholder word of a template and what replaces it.
struct Replacement {
    QString word;
    Piece value;
};

// Every occurrence of each word, in the given order, replaced by its value; the case
// rule is the window's. Later words also match text that earlier values brought in.
QString fillTemplate(QString templ, const QList<Replacement>& replacements, Qt::CaseSensitivity caseRule);

// The template-fill generate step: output := template, then the replacements.
void fillTemplateInto(QWidget* output, const Piece& templ, const QList<Replacement>& replacements,
                      Qt::CaseSensitivity caseRule);
