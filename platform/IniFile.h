#pragma once

#include <QString>
#include <optional>

// The program's ini file as a Windows program reads and writes it: GBK text of [section]
// headers and key=value lines, values taken as written (no escapes, so "D:\pics\" stays
// what it is). Section and key names ignore letter case. A write changes only the line it
// sets (or adds one); every other line keeps its bytes and its line break. A file that starts
// with a UTF-8 byte-order mark is UTF-8 and keeps the mark. Only a regular file is opened: a
// pipe or a device of that name is unreadable, as is a file the program may not read.
namespace IniFile {

// The program's one ini file: "1.ini" in the program's folder.
QString programFile();

// The value, or nothing when the file, the section or the key is missing or the file unreadable.
std::optional<QString> read(const QString& file, const QString& section, const QString& key);
// Sets the key (adding section and key where missing). False, with the file untouched, when
// it could not be read or written, is marked read-only, or the value holds a line break.
bool write(const QString& file, const QString& section, const QString& key, const QString& value);

}  // namespace IniFile
