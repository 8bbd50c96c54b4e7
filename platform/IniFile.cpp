#include "platform/IniFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <vector>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

#include "platform/Shell.h"

namespace IniFile {
namespace {
const QByteArray utf8Mark("\xEF\xBB\xBF");

struct Line {
    QByteArray raw;  // without its line break
    QByteArray end;  // the break as written: "\r\n", "\n", or none on a last line
    QString text;    // decoded and trimmed
};

// The file as it stands: its lines with their own breaks, and the text encoding it uses.
struct Contents {
    QByteArray mark;  // a UTF-8 byte-order mark, kept in front when written back
    std::vector<Line> lines;

    // GB18030 is GBK's superset: every GBK text comes back as written. A file that starts
    // with the UTF-8 mark is UTF-8 throughout.
    QString decode(const QByteArray& bytes) const {
        return mark.isEmpty() ? QStringDecoder("GB18030").decode(bytes) : QString::fromUtf8(bytes);
    }
    QByteArray encode(const QString& text) const {
        return mark.isEmpty() ? QStringEncoder("GB18030").encode(text) : text.toUtf8();
    }
    // Added lines break as the file's first line does.
    QByteArray lineEnd() const {
        for (const Line& line : lines)
            if (!line.end.isEmpty()) return line.end;
        return "\r\n";
    }
    Line line(const QString& text) const { return {encode(text), lineEnd(), text}; }
    // Puts a line after position `at` (-1: at the end); a last line without a break stays last in
    // that form.
    void insert(qsizetype at, Line added) {
        if (at < 0) at = qsizetype(lines.size()) - 1;
        if (at >= 0 && lines[size_t(at)].end.isEmpty()) {
            lines[size_t(at)].end = added.end;
            added.end.clear();
        }
        lines.insert(lines.begin() + (at + 1), std::move(added));
    }
    QByteArray bytes() const {
        QByteArray out = mark;
        for (const Line& line : lines) out += line.raw + line.end;
        return out;
    }
};

// Whether the name is a plain file; QFileInfo counts some devices as files.
bool isRegularFile(const QString& file) {
#ifdef Q_OS_UNIX
    struct stat st;
    return ::stat(QFile::encodeName(file).constData(), &st) == 0 && S_ISREG(st.st_mode);
#else
    return QFileInfo(file).isFile();
#endif
}

// The file's contents; nothing when it is there but cannot be read whole. Only a regular file
// is opened: a pipe or a device would hold the program in open() or never end.
std::optional<Contents> contentsOf(const QString& file) {
    Contents c;
    if (!QFileInfo::exists(file)) return c;
    if (!isRegularFile(file)) return std::nullopt;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    QByteArray all = f.readAll();
    if (f.error() != QFileDevice::NoError) return std::nullopt;
    if (all.startsWith(utf8Mark)) {
        c.mark = utf8Mark;
        all.remove(0, utf8Mark.size());
    }
    qsizetype from = 0;
    while (from < all.size()) {
        qsizetype to = all.indexOf('\n', from);
        Line line;
        if (to < 0) {
            line.raw = all.mid(from);
            to = all.size();
        } else {
            line.raw = all.mid(from, to - from);
            line.end = "\n";
            if (line.raw.endsWith('\r')) {
                line.raw.chop(1);
                line.end = "\r\n";
            }
        }
        line.text = c.decode(line.raw).trimmed();
        c.lines.push_back(std::move(line));
        from = to + 1;
    }
    return c;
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
    const std::optional<Contents> c = contentsOf(file);
    if (!c) return std::nullopt;
    for (size_t i : sectionLines(c->lines, section))
        if (const auto value = valueOf(c->lines[i].text, key)) return value;
    return std::nullopt;
}

bool write(const QString& file, const QString& section, const QString& key, const QString& value) {
    // A break in the value would add lines of its own to the file.
    if (value.contains(QLatin1Char('\n')) || value.contains(QLatin1Char('\r'))) return false;
    // Windows refuses to write a file marked read-only; a program run as root would not.
    const QFileInfo info(file);
    if (info.exists() && !info.permission(QFileDevice::WriteOwner)) return false;
    // Written back without the lines it could not read, the file would lose them.
    std::optional<Contents> current = contentsOf(file);
    if (!current) return false;
    Contents& c = *current;
    const QString entry = key + QLatin1Char('=') + value;
    const std::vector<size_t> own = sectionLines(c.lines, section);
    bool done = false;
    for (size_t i : own)
        if (valueOf(c.lines[i].text, key)) {
            c.lines[i].raw = c.encode(entry);
            done = true;
            break;
        }
    if (!done && !own.empty()) {
        // After the section's last entry, so blank lines and comments before the next stay there.
        size_t after = own.front();
        for (size_t i : own)
            if (!c.lines[i].text.isEmpty() && !c.lines[i].text.startsWith(QLatin1Char(';'))) after = i;
        c.insert(qsizetype(after), c.line(entry));
    } else if (!done) {
        c.insert(-1, c.line(QLatin1Char('[') + section + QLatin1Char(']')));
        c.insert(-1, c.line(entry));
    }
    QSaveFile f(file);
    if (!f.open(QIODevice::WriteOnly)) return false;
    f.write(c.bytes());
    return f.flush() && f.error() == QFileDevice::NoError && f.commit();
}

}  // namespace IniFile
