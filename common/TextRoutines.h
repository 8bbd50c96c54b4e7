#pragma once

#include <QString>
#include <QStringList>

// 0x00BBGGRR → "#RRGGBB", upper-case digits.
QString ColorToWebHex(quint32 color);

// Every piece (or only the first) between left and right, letter case respected. When
// the left marker occurs once more before the right one, the piece starts behind that
// second occurrence. pieces is emptied first; returns its first piece or "". Empty
// markers find nothing.
QString TextBetween(const QString& text, const QString& left, const QString& right, QStringList& pieces,
                    bool allPieces);

// The first piece between left and right, letter case ignored; start is 1-based.
QString FirstTextBetween(const QString& text, const QString& left, const QString& right, int start = 1);

// Everything behind the first "id=" of an item address; "" when there is none.
QString ItemIdFromUrl(const QString& url);

// The shop-module code: the first piece between the two markers.
QString ModuleCodeFromUrl(const QString& url, const QString& left = QStringLiteral("htm?spm=a1z10.1.w"),
                          const QString& right = QStringLiteral("."));
