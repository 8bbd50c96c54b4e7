/*
 * Stateless string helpers that format a colour for the web and cut pieces out of text by position
 * or marker.
 */
#include "common/TextRoutines.h"

#include <algorithm>

QString ColorToWebHex(quint32 color) {
    // Each call keeps only the low byte and pads it to two digits. Red sits in that byte and goes
    // first: 0x00112233 gives "#332211".
    const auto hex2 = [](quint32 v) { return QStringLiteral("%1").arg(v & 0xFF, 2, 16, QLatin1Char('0')); };
    return (QLatin1Char('#') + hex2(color) + hex2(color >> 8) + hex2(color >> 16)).toUpper();
}

QString TextBetween(const QString& text, const QString& left, const QString& right, QStringList& pieces,
                    bool allPieces) {
    pieces.clear();
    if (left.isEmpty() || right.isEmpty()) return {};
    qsizetype from = 0;
    qsizetype previousRight = -1;
    for (;;) {
        const qsizetype l = text.indexOf(left, from);
        if (l < 0 || l <= previousRight) break;
        const qsizetype start = l + left.size();
        const qsizetype r = text.indexOf(right, start);
        if (r < 0) break;
        const qsizetype second = text.indexOf(left, start);
        // Only one repeated left marker is skipped. With markers "a" and "b", "a1a2b" has start 1,
        // r 4 and second 2, so begin is 3 and the piece is "2".
        const qsizetype begin = (second >= 0 && second < r) ? second + left.size() : start;
        // Overlapping markers can put begin past r; that piece is empty.
        pieces << text.mid(begin, std::max<qsizetype>(0, r - begin));
        previousRight = r;
        if (!allPieces) break;
        // The next search begins behind the right marker, so its characters cannot also open the
        // next piece.
        from = r + right.size();
    }
    return pieces.value(0);
}

QString FirstTextBetween(const QString& text, const QString& left, const QString& right, int start) {
    if (left.isEmpty() || right.isEmpty()) return {};
    // Start 1 means index 0, and smaller values are raised to that too.
    const qsizetype l = text.indexOf(left, std::max(0, start - 1), Qt::CaseInsensitive);
    if (l < 0) return {};
    const qsizetype s = l + left.size();
    const qsizetype r = text.indexOf(right, s, Qt::CaseInsensitive);
    if (r < 0) return {};
    return text.mid(s, r - s);
}

QString ItemIdFromUrl(const QString& url) {
    const qsizetype at = url.indexOf(QLatin1String("id="));
    return at < 0 ? QString() : url.mid(at + 3);
}

QString ModuleCodeFromUrl(const QString& url, const QString& left, const QString& right) {
    QStringList scratch;
    return TextBetween(url, left, right, scratch, false);
}
