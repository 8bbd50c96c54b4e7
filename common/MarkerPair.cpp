#include "common/MarkerPair.h"

#include <QStringMatcher>
#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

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

namespace {
struct ViewHash {
    std::size_t operator()(QStringView v) const noexcept { return qHash(v); }
};
}  // namespace

QHash<QString, QString> firstPiecesAfterIds(const QString& page, const QStringList& ids,
                                            const MarkerPair& markers) {
    const QString& left = markers.left;
    const QString& right = markers.right;
    QHash<QString, QString> pieces;
    if (left.isEmpty() || right.isEmpty()) {
        for (const QString& id : ids)
            if (!pieces.contains(id)) pieces.insert(id, MarkerPair{id + left, right}.first(page));
        return pieces;
    }
    // Where id + left occurs first, and where it occurs next behind that first marker.
    struct Places {
        qsizetype first = -1;
        qsizetype second = -1;
    };
    std::unordered_map<QStringView, Places, ViewHash> places;
    std::vector<qsizetype> lengths;
    for (const QString& id : ids)
        if (places.try_emplace(QStringView(id)).second &&
            std::find(lengths.begin(), lengths.end(), id.size()) == lengths.end())
            lengths.push_back(id.size());

    const QStringMatcher leftMatcher(left);
    const QStringView text(page);
    // Every occurrence of left, overlapping ones included, with each id length in front of it.
    for (qsizetype at = leftMatcher.indexIn(page, 0); at >= 0; at = leftMatcher.indexIn(page, at + 1)) {
        for (const qsizetype length : lengths) {
            if (length > at) continue;
            const auto found = places.find(text.mid(at - length, length));
            if (found == places.end()) continue;
            Places& p = found->second;
            const qsizetype marker = at - length;
            if (p.first < 0)
                p.first = marker;
            else if (p.second < 0 && marker >= p.first + length + left.size())
                p.second = marker;
        }
    }

    // The right markers, searched in page order so that no stretch is searched twice.
    std::vector<std::pair<qsizetype, QStringView>> starts;
    for (const auto& [id, p] : places) {
        if (p.first < 0)
            pieces.insert(id.toString(), QString());
        else
            starts.emplace_back(p.first + id.size() + left.size(), id);
    }
    std::sort(starts.begin(), starts.end());
    const QStringMatcher rightMatcher(right);
    qsizetype searchedFrom = -1, foundAt = -1;
    for (const auto& [start, id] : starts) {
        if (searchedFrom < 0 || (foundAt >= 0 && foundAt < start)) {
            searchedFrom = start;
            foundAt = rightMatcher.indexIn(page, start);
        }
        if (foundAt < 0) {
            pieces.insert(id.toString(), QString());
            continue;
        }
        const qsizetype second = places[id].second;
        const qsizetype begin = second >= 0 && second < foundAt ? second + id.size() + left.size() : start;
        pieces.insert(id.toString(), page.mid(begin, std::max<qsizetype>(0, foundAt - begin)));
    }
    return pieces;
}
