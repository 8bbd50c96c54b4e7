#include "common/TemplateFill.h"

#include <QStringMatcher>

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

namespace {
char16_t folded(QChar c, Qt::CaseSensitivity caseRule) {
    return caseRule == Qt::CaseInsensitive ? c.toCaseFolded().unicode() : c.unicode();
}
}  // namespace

PreparedTemplate::PreparedTemplate(const QString& templ, const QList<Replacement>& replacements,
                                   Qt::CaseSensitivity caseRule)
    : m_template(templ), m_replacements(replacements), m_caseRule(caseRule) {
    if (!templ.isEmpty()) m_segments.append({templ, -1});
    // The same cuts fillTemplate makes, with each value's place kept apart: as long as no
    // value takes part in a later word's match, the later words find only template text.
    for (int step = 0; step < replacements.size(); ++step) {
        const QString& word = replacements[step].word;
        if (word.isEmpty()) continue;
        for (const QChar c : word) m_lastStepWith.insert(folded(c, caseRule), step);
        const QStringMatcher matcher(word, caseRule);
        QList<Segment> cut;
        for (const Segment& s : std::as_const(m_segments)) {
            if (s.step >= 0) {
                cut.append(s);
                continue;
            }
            qsizetype from = 0;
            for (qsizetype at = matcher.indexIn(s.text, 0); at >= 0; at = matcher.indexIn(s.text, from)) {
                if (at > from) cut.append({s.text.mid(from, at - from), -1});
                cut.append({s.text.mid(at, word.size()), step});
                from = at + word.size();
            }
            if (from < s.text.size()) cut.append({from == 0 ? s.text : s.text.mid(from), -1});
        }
        m_segments = std::move(cut);
    }
    for (const Segment& s : std::as_const(m_segments))
        if (s.step < 0) m_literalSize += s.text.size();
}

QString PreparedTemplate::fill(Path* taken) const {
    QStringList values;
    values.reserve(m_replacements.size());
    for (const Replacement& r : m_replacements) values << (r.word.isEmpty() ? QString() : r.value.text());
    const bool onePass = !valuesMeetLaterWords(values);
    if (taken) *taken = onePass ? Path::OnePass : Path::WordByWord;
    if (!onePass) return fillTemplate(m_template, m_replacements, m_caseRule);
    qsizetype size = m_literalSize;
    for (const Segment& s : m_segments)
        if (s.step >= 0) size += values[s.step].size();
    QString out;
    out.reserve(size);
    for (const Segment& s : m_segments) out += s.step < 0 ? s.text : values[s.step];
    return out;
}

// The last step whose word shares a character with the value; -1 when none does.
int PreparedTemplate::lastStepSharingWith(const QString& value) const {
    int last = -1;
    // Letters beyond the basic plane fold within their block, so a folded pair still
    // shares its high surrogate with the word.
    for (const QChar c : value) last = std::max(last, m_lastStepWith.value(folded(c, m_caseRule), -1));
    return last;
}

bool PreparedTemplate::valuesMeetLaterWords(const QStringList& values) const {
    QList<int> reach(values.size(), -2);
    for (qsizetype s = 0; s < m_segments.size(); ++s) {
        const int step = m_segments[s].step;
        if (step < 0) continue;
        if (reach[step] == -2)
            // An empty value joins its neighbours, which any later word may then span.
            reach[step] = values[step].isEmpty() ? int(values.size()) - 1 : lastStepSharingWith(values[step]);
        for (int later = step + 1; later <= reach[step]; ++later)
            if (!m_replacements[later].word.isEmpty() && meetsWord(s, values, later)) return true;
    }
    return false;
}

// Whether the word of `step` occurs over the value in `slot` in the text as fillTemplate
// has it just before that step: earlier values in their places, later places as the
// template wrote them.
bool PreparedTemplate::meetsWord(qsizetype slot, const QStringList& values, int step) const {
    const QString& word = m_replacements[step].word;
    const qsizetype reach = word.size() - 1;
    const auto textOf = [&](const Segment& s) -> const QString& {
        return s.step < 0 || s.step >= step ? s.text : values[s.step];
    };
    QString left, right;
    for (qsizetype i = slot - 1; i >= 0 && left.size() < reach; --i)
        left.prepend(textOf(m_segments[i]).right(reach - left.size()));
    for (qsizetype i = slot + 1; i < m_segments.size() && right.size() < reach; ++i)
        right.append(textOf(m_segments[i]).left(reach - right.size()));
    const QString& value = values[m_segments[slot].step];
    const QString around = left + value + right;
    const qsizetype begin = left.size(), end = begin + value.size();
    const QStringMatcher matcher(word, m_caseRule);
    for (qsizetype at = matcher.indexIn(around, 0); at >= 0 && at < end; at = matcher.indexIn(around, at + 1))
        if (at + word.size() > begin) return true;
    return false;
}
