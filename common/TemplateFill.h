#pragma once

#include <QHash>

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

// One template filled many times with the same words, as a generator does once per row:
// the words are found once, and each fill() reads the values and joins them with the
// template's text in one pass. fill() gives what fillTemplate gives: where a value could
// take part in a later word (it shares a character with one, or an empty value joins two
// texts) and a later word is found over it, it falls back to fillTemplate.
class PreparedTemplate {
public:
    PreparedTemplate(const QString& templ, const QList<Replacement>& replacements,
                     Qt::CaseSensitivity caseRule);

    // How a fill was made: tests see through it that the one pass is taken where it can be.
    enum class Path { OnePass, WordByWord };

    QString fill(Path* taken = nullptr) const;

private:
    // A stretch of the template's text, or the place of one replacement (text: what the
    // template had there, so that a later word's match across it can be told).
    struct Segment {
        QString text;
        int step = -1;
    };

    bool valuesMeetLaterWords(const QStringList& values) const;
    bool meetsWord(qsizetype slot, const QStringList& values, int step) const;
    int lastStepSharingWith(const QString& value) const;

    QString m_template;
    QList<Replacement> m_replacements;
    Qt::CaseSensitivity m_caseRule;
    QList<Segment> m_segments;
    qsizetype m_literalSize = 0;
    // For every character of a word (case-folded where case is ignored), the last step whose word holds it.
    QHash<char16_t, int> m_lastStepWith;
};
