/*
 * Answers a file open or save call by turning the caller's record into a Dialogs request and
 * writing the choice back into the caller's buffers. Both public calls share one routine and
 * differ in the kind they pass. Texts are decoded from the local 8-bit encoding and encoded back,
 * so the offsets stored in the record count bytes, not characters. The path is written first, and
 * the offsets and title follow once it has fit, so a cancelled or oversized choice leaves the
 * record as it was.
 */
#include "platform/FileDialogRecord.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <cstring>

#include "platform/Dialogs.h"

namespace FileDialogCalls {
namespace {

QString text(const char* bytes) { return bytes ? QString::fromLocal8Bit(bytes) : QString(); }

// "JPG格式\0*.JPG\0\0" in Qt's form "JPG格式 (*.JPG)"; patterns joined by ";" become spaces.
QString qtFilter(const char* list) {
    QStringList filters;
    if (!list) return {};
    for (const char* p = list; *p;) {
        const QString description = QString::fromLocal8Bit(p);
        // Steps past the text and its zero byte to the pattern. A description followed by an empty
        // pattern ends the list and is dropped.
        p += std::strlen(p) + 1;
        if (!*p) break;
        QString pattern = QString::fromLocal8Bit(p);
        p += std::strlen(p) + 1;
        pattern.replace(QLatin1Char(';'), QLatin1Char(' '));
        filters << description + QStringLiteral(" (") + pattern + QLatin1Char(')');
    }
    return filters.join(QStringLiteral(";;"));
}

// Writes bytes and a closing zero into the record's buffer; false when they do not fit.
bool fill(char* buffer, std::uint32_t size, const QByteArray& bytes) {
    // The extra one is the closing zero: a 10-byte path needs a size of at least 11. A refused
    // text leaves the buffer untouched.
    if (!buffer || std::uint32_t(bytes.size()) + 1 > size) return false;
    std::memcpy(buffer, bytes.constData(), size_t(bytes.size()));
    buffer[bytes.size()] = '\0';
    return true;
}

int run(FileDialogRecord* record, Dialogs::Request::Kind kind) {
    if (!record) return 0;
    using namespace FileDialogFlag;
    Dialogs::Request request{kind, text(record->lpstrTitle), qtFilter(record->lpstrFilter), {}};
    // The record counts filters from 1 and the request from 0, so 3 becomes 2, while 0 and 1 both
    // become 0.
    request.filterIndex = record->nFilterIndex > 0 ? int(record->nFilterIndex) - 1 : 0;
    request.folder = text(record->lpstrInitialDir);
    const QString defaultExtension = text(record->lpstrDefExt);
    request.defaultSuffix = defaultExtension;
    // The multi-select flag has no effect on a save dialog.
    request.multiple = kind == Dialogs::Request::Open && (record->Flags & AllowMultiSelect);
    request.mustExist = record->Flags & FileMustExist;
    request.confirmOverwrite = record->Flags & OverwritePrompt;
    // The initial name; a relative one starts in the initial folder.
    QString start = text(record->lpstrFile);
    if (!start.isEmpty() && !request.folder.isEmpty() && QFileInfo(start).isRelative())
        start = QDir(request.folder).filePath(start);
    request.startName = start;

    QStringList names = Dialogs::chooseFiles(request, record->hwndOwner);
    if (names.isEmpty()) return 0;
    if (!request.multiple) names = names.mid(0, 1);
    for (QString& name : names) {
        // The system appends the default extension to a name typed without one.
        if (!defaultExtension.isEmpty() && !QFileInfo(name).fileName().contains(QLatin1Char('.')))
            name += QLatin1Char('.') + defaultExtension;
        name = QDir::toNativeSeparators(QFileInfo(name).absoluteFilePath());
    }

    QByteArray bytes;
    std::uint16_t offset = 0;
    std::uint16_t extension = 0;
    if (names.size() == 1) {
        bytes = names.first().toLocal8Bit();
        const QString fileName = QFileInfo(QDir::fromNativeSeparators(names.first())).fileName();
        // For "C:\pics\a.jpg", 13 bytes less the 5 of the name gives offset 8; the extension then
        // starts at 8 + 2 = 10, just past the dot. Encoding the name again keeps this right when a
        // character takes two bytes. A name without a dot leaves the extension at 0.
        offset = std::uint16_t(bytes.size() - fileName.toLocal8Bit().size());
        const int dot = fileName.lastIndexOf(QLatin1Char('.'));
        if (dot >= 0) extension = std::uint16_t(offset + fileName.left(dot + 1).toLocal8Bit().size());
    } else {
        // folder \0 name \0 name \0 \0
        const QString folder =
            QDir::toNativeSeparators(QFileInfo(QDir::fromNativeSeparators(names.first())).path());
        bytes = folder.toLocal8Bit();
        offset = std::uint16_t(bytes.size() + 1);
        for (const QString& name : names) {
            bytes += '\0';
            bytes += QFileInfo(QDir::fromNativeSeparators(name)).fileName().toLocal8Bit();
        }
        // Ends the last name; fill adds the second zero that closes the list.
        bytes += '\0';
    }
    if (!fill(record->lpstrFile, record->nMaxFile, bytes)) return 0;
    record->nFileOffset = offset;
    record->nFileExtension = extension;
    // A title that does not fit is left unwritten and the call still succeeds. Several files have
    // no single title, so the buffer is skipped.
    if (record->lpstrFileTitle && record->nMaxFileTitle > 0 && names.size() == 1)
        fill(record->lpstrFileTitle, record->nMaxFileTitle, bytes.mid(offset));
    return 1;
}

}  // namespace

int GetOpenFileNameA(FileDialogRecord* record) { return run(record, Dialogs::Request::Open); }
int GetSaveFileNameA(FileDialogRecord* record) { return run(record, Dialogs::Request::Save); }

}  // namespace FileDialogCalls
