/*
 * Fills the record that the system's open and save calls take, runs the call and turns the
 * returned bytes into a file name or a list joined by ";". Setup comes first and translates the
 * settings; Show then builds the name buffer, picks the flags for the type and reads the answer.
 * The record holds bare pointers into the byte arrays of the same object, so a change to those
 * arrays must be followed by pointRecordAtBuffers before the record is used.
 */
#include "shell/FileDialog.h"

#include <QApplication>
#include <QDir>
#include <QStringList>

namespace {
// A text field that was left out stays null, so that the system's default applies.
const char* pointer(const QByteArray& bytes) { return bytes.isNull() ? nullptr : bytes.constData(); }
}  // namespace

FileDialog::FileDialog() = default;

FileDialog::FileDialog(const FileDialog& other)
    : m_record(other.m_record),
      m_type(other.m_type),
      m_defaultName(other.m_defaultName),
      m_createPrompt(other.m_createPrompt),
      m_fileMustExist(other.m_fileMustExist),
      m_overwritePrompt(other.m_overwritePrompt),
      m_pathMustExist(other.m_pathMustExist),
      m_multiSelect(other.m_multiSelect),
      m_result(other.m_result),
      m_filter(other.m_filter),
      m_file(other.m_file),
      m_initialFolder(other.m_initialFolder),
      m_title(other.m_title),
      m_defaultExtension(other.m_defaultExtension) {
    // Until this runs, the copied record still holds the other dialog's pointers.
    pointRecordAtBuffers();
}

FileDialog& FileDialog::operator=(const FileDialog& other) {
    if (this == &other) return *this;
    FileDialog copy(other);
    m_record = copy.m_record;
    m_type = copy.m_type;
    m_defaultName = copy.m_defaultName;
    m_createPrompt = copy.m_createPrompt;
    m_fileMustExist = copy.m_fileMustExist;
    m_overwritePrompt = copy.m_overwritePrompt;
    m_pathMustExist = copy.m_pathMustExist;
    m_multiSelect = copy.m_multiSelect;
    m_result = copy.m_result;
    m_filter = copy.m_filter;
    m_file = copy.m_file;
    m_initialFolder = copy.m_initialFolder;
    m_title = copy.m_title;
    m_defaultExtension = copy.m_defaultExtension;
    // The record taken from the temporary carries the temporary's pointers, so they are set again
    // from the members of this object.
    pointRecordAtBuffers();
    return *this;
}

FileDialog::~FileDialog() = default;

// A copy must point at its own buffers, not at those of the dialog it came from.
void FileDialog::pointRecordAtBuffers() {
    m_record.lpstrFilter = pointer(m_filter);
    // The system writes the chosen name here. The non-const data() first detaches the array from
    // any copy sharing it, so the write stays in this dialog; the other fields are just read.
    m_record.lpstrFile = m_file.isNull() ? nullptr : m_file.data();
    m_record.lpstrInitialDir = pointer(m_initialFolder);
    m_record.lpstrTitle = pointer(m_title);
    m_record.lpstrDefExt = pointer(m_defaultExtension);
}

// Texts left out fall back to null or to the default filter, not to the values of an earlier
// Setup; flags are what carries over.
void FileDialog::Setup(std::int32_t type, const Settings& settings) {
    m_result.clear();
    m_record.hwndOwner = QApplication::activeWindow();
    // The module handle of the program itself: nothing to hand over here.
    m_record.hInstance = nullptr;

    // "|" becomes a zero byte before encoding, so that no second byte of a wide character is cut.
    QString filter = settings.filter.value_or(QStringLiteral("所有文件(*.*)|*.*"));
    filter.replace(QLatin1Char('|'), QChar(0));
    m_filter = filter.toLocal8Bit();
    // The system reads the filter as zero-separated pairs of label and pattern, and an empty
    // string ends the list, hence the closing zeros.
    m_filter.append('\0').append('\0');

    const int index = settings.filterIndex.value_or(0);
    // The record counts filters from 1: index 0 becomes 1 and 2 becomes 3. A negative index
    // selects the first filter.
    m_record.nFilterIndex = index <= 0 ? 1 : std::uint32_t(index) + 1;

    m_title = settings.title ? settings.title->toLocal8Bit() : QByteArray();
    m_initialFolder = settings.initialFolder ? settings.initialFolder->toLocal8Bit() : QByteArray();
    m_defaultName = settings.defaultName.value_or(QString());
    m_type = type;

    // The chosen filter's pattern gives the extension the system adds to a bare name.
    m_defaultExtension = QByteArray();
    // The pieces alternate label and pattern, so filter n, counted from 1, has its pattern at 2n -
    // 1. With "JPG|*.JPG|PNG|*.PNG" and index 1 the record holds 2, piece 3 is "*.PNG" and the
    // extension is "PNG". An index beyond the list leaves the extension null, as does the default
    // filter.
    if (type == Save && settings.filter) {
        const QStringList pieces = settings.filter->split(QLatin1Char('|'));
        const int patternAt = 2 * int(m_record.nFilterIndex) - 1;
        if (patternAt < pieces.size()) {
            const QString& pattern = pieces.at(patternAt);
            const int dot = pattern.lastIndexOf(QLatin1Char('.'));
            m_defaultExtension = (dot >= 0 ? pattern.mid(dot + 1) : pattern).toLocal8Bit();
        }
    }

    // Each field holds either its flag bit or 0, so that Show can simply OR the fields together.
    auto option = [](const std::optional<bool>& given, std::uint32_t& field, std::uint32_t flag) {
        if (given) field = *given ? flag : 0;
    };
    option(settings.createPrompt, m_createPrompt, FileDialogFlag::CreatePrompt);
    option(settings.fileMustExist, m_fileMustExist, FileDialogFlag::FileMustExist);
    option(settings.overwritePrompt, m_overwritePrompt, FileDialogFlag::OverwritePrompt);
    option(settings.pathMustExist, m_pathMustExist, FileDialogFlag::PathMustExist);
    option(settings.multiSelect, m_multiSelect, FileDialogFlag::AllowMultiSelect);
    pointRecordAtBuffers();
}

bool FileDialog::Show() {
    using namespace FileDialogFlag;
    // After a cancelled or failed call FileName() still gives this default name, so the return
    // value of Show has to tell whether the user chose anything.
    m_result = m_defaultName;

    // The buffer always ends in a zero byte: a longer name is cut at a whole character.
    const int size = m_multiSelect == AllowMultiSelect ? multiFileBufferSize : fileBufferSize;
    QString name = m_defaultName;
    QByteArray bytes = name.toLocal8Bit();
    while (bytes.size() > size - 1) {
        name.chop(1);
        bytes = name.toLocal8Bit();
    }
    // Turns a ";" list into zero-separated names. One byte replaces one byte, so the length limit
    // just enforced still holds.
    bytes.replace(';', '\0');
    m_file = bytes;
    // Pads to the full buffer size: a name of 3 bytes in a buffer of 257 gets 254 zeros. At least
    // one is added, since the loop left room for it.
    m_file.append(QByteArray(size - bytes.size(), '\0'));
    m_record.nMaxFile = std::uint32_t(m_file.size());
    m_record.lStructSize = FileDialogRecordSize;
    // m_file has been replaced since Setup, so the record's old pointer no longer leads to it.
    pointRecordAtBuffers();

    int answer = 0;
    if (m_type == Open) {
        m_record.Flags = HideReadOnly | Explorer | EnableSizing | m_createPrompt | m_fileMustExist |
                         m_overwritePrompt | m_pathMustExist | m_multiSelect;
        answer = FileDialogCalls::GetOpenFileNameA(&m_record);
    } else if (m_type == Save) {
        // The create prompt and the file-must-exist option are left out for saving, whatever Setup
        // was given.
        m_record.Flags = Explorer | EnableSizing | m_overwritePrompt | m_pathMustExist | m_multiSelect;
        answer = FileDialogCalls::GetSaveFileNameA(&m_record);
    } else {
        return false;
    }

    if (answer == 1) {
        // Two zeros in a row end the answer. If the text fills the buffer there is no such pair,
        // and the whole buffer is taken.
        const int end = m_file.indexOf(QByteArray("\0\0", 2));
        const QByteArray chosen = end >= 0 ? m_file.left(end) : m_file;
        if (chosen.contains('\0') && m_multiSelect == AllowMultiSelect) {
            // Several choices come as the folder followed by bare names: "C:\pics", "a.jpg",
            // "b.jpg" becomes "C:\pics\a.jpg;C:\pics\b.jpg". A single choice comes as one full
            // path and takes the other branch.
            const QList<QByteArray> parts = chosen.split('\0');
            QString folder = QString::fromLocal8Bit(parts.first());
            // A drive's root such as "C:\" already ends in a separator and must not get a second
            // one.
            if (!folder.endsWith(QDir::separator())) folder += QDir::separator();
            QStringList paths;
            for (qsizetype i = 1; i < parts.size(); ++i)
                paths << folder + QString::fromLocal8Bit(parts.at(i));
            m_result = paths.join(QLatin1Char(';'));
        } else {
            // Bytes of a longer default name can remain behind the zero that ends the chosen one,
            // so the text is cut at the first zero.
            const qsizetype zero = chosen.indexOf('\0');
            m_result = QString::fromLocal8Bit(zero >= 0 ? chosen.left(zero) : chosen);
        }
    }
    return answer == 1;
}
