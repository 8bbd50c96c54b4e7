/*
 * Runs replacements one after another over the same string, so their order can change the result.
 */
#include "common/TemplateFill.h"

#include "common/BoxText.h"

QString fillTemplate(QString templ, const QList<Replacement>& replacements, Qt::CaseSensitivity caseRule) {
    for (const Replacement& r : replacements)
        if (!r.word.isEmpty()) templ.replace(r.word, r.value.text(), caseRule);
    return templ;
}

void fillTemplateInto(QWidget* output, const Piece& templ, const QList<Replacement>& replacements,
                      Qt::CaseSensitivity caseRule) {
    BoxText::set(output, templ.text());
    // The template is read back from the box, so the words are replaced in the text as the box
    // holds it.
    BoxText::set(output, fillTemplate(BoxText::get(output), replacements, caseRule));
}
