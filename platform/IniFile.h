#pragma once

#include <QString>
#include <optional>

// The program's ini file as a Windows program reads and writes it: GBK text of [section]
// headers and key=value lines, values taken as written (no escapes, so "D:\pics\" stays
// what it is). Section and key names ignore letter case; other lines are kept byte for byte.
namespace IniFile {

// The program's one ini file: "1.ini" in the program's folder.
QString programFile();

// The value, or nothing when the file, the section or the key is missing.
std::optional<QString> read(const QString& file, const QString& section, const QString& key);
// Sets the key (adding section and key where missing); false when the file could not be written.
bool write(const QString& file, const QString& section, const QString& key, const QString& value);

}  // namespace IniFile
