#include "platform/IniFile.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <vector>

#include "platform/Shell.h"

namespace IniFile {
namespace {
// GB18030 is GBK's superset: every GBK text comes back as written.
QString decode(const QByteArray& bytes) { return QStringDecoder("GB18030").decode(bytes); }
QByteArray encode(const QString& text) { return QStringEncoder("GB18030").encode(text); }

struct Line {
    QByteArray raw;  // without its line break
    QString text;    // decoded and trimmed
};

std::vector<Line> linesOf(const QString& file) {
    QFile f(file);
    std::vector<Line> lines;
    if (!f.open(QIODevice::ReadOnly)) return lines;
    const QByteArray all = f.readAll();
    if (all.isEmpty()) return lines;
    for (QByteArray raw : all.split('\n')) {
        if (raw.endsWith('\r')) raw.chop(1);
        lines.push_back({raw, decode(raw).trimmed()});
    }
    if (all.endsWith('\n')) lines.pop_back();  // the break of the last line opens no new one
    return lines;
}

std::optional<QString> sectionOf(const QString& line) {
    if (!line.startsWith(QLatin1Char('['))) return std::nullopt;
    const qsizetype end = line.indexOf(QLatin1Char(']'));
    if (end < 0) return std::nullopt;
    return line.mid(1, end - 1).trimmed();
}

// The key's value when the line sets it.
std::optional<QString> valueOf(const QString& line, const QString& key) {
    if (line.startsWith(QLatin1Char(';'))) return std::nullopt;
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    if (eq < 0 || line.left(eq).trimmed().compare(key, Qt::CaseInsensitive) != 0) return std::nullopt;
    QString value = line.mid(eq + 1).trimmed();
    // A value written in quotes is read without them, as Windows does.
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') &&
        value.back() == value.front())
        value = value.mid(1, value.size() - 2);
    return value;
}

// Index of each line of the section, the header first; empty when there is none.
std::vector<size_t> sectionLines(const std::vector<Line>& lines, const QString& section) {
    std::vector<size_t> out;
    bool inside = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (const auto name = sectionOf(lines[i].text)) {
            if (inside) break;
            inside = name->compare(section, Qt::CaseInsensitive) == 0;
        }
        if (inside) out.push_back(i);
    }
    return out;
}
}  // namespace

QString programFile() { return QDir(Shell::programFolder()).filePath(QStringLiteral("1.ini")); }

std::optional<QString> read(const QString& file, const QString& section, const QString& key) {
    const std::vector<Line> lines = linesOf(file);
    for (size_t i : sectionLines(lines, section))
        if (const auto value = valueOf(lines[i].text, key)) return value;
    return std::nullopt;
}

bool write(const QString& file, const QString& section, const QString& key, const QString& value) {
    std::vector<Line> lines = linesOf(file);
    const Line entry{encode(key + QLatin1Char('=') + value), {}};
    const std::vector<size_t> own = sectionLines(lines, section);
    bool done = false;
    for (size_t i : own)
        if (valueOf(lines[i].text, key)) {
            lines[i] = entry;
            done = true;
            break;
        }
    if (!done && !own.empty()) {
        // After the section's last entry, so blank lines and comments before the next stay there.
        size_t after = own.front();
        for (size_t i : own)
            if (!lines[i].text.isEmpty() && !lines[i].text.startsWith(QLatin1Char(';'))) after = i;
        lines.insert(lines.begin() + qsizetype(after) + 1, entry);
    } else if (!done) {
        lines.push_back({encode(QLatin1Char('[') + section + QLatin1Char(']')), {}});
        lines.push_back(entry);
    }
    QByteArray out;
    for (const Line& line : lines) out += line.raw + "\r\n";
    QSaveFile f(file);
    if (!f.open(QIODevice::WriteOnly)) return false;
    f.write(out);
    return f.flush() && f.error() == QFileDevice::NoError && f.commit();
}

}  // namespace IniFile
