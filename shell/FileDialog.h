#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>

#include "platform/FileDialogRecord.h"

// FileDialog::Settings. Everything but the type may be left out; a flag left out keeps its
// current value. Outside the class, so its member defaults serve the default argument.
struct FileDialogSettings {
    std::optional<QString> title{};
    std::optional<QString> filter{};
    std::optional<int> filterIndex{};  // from 0
    std::optional<QString> initialFolder{};
    std::optional<QString> defaultName{};
    std::optional<bool> createPrompt{};
    std::optional<bool> fileMustExist{};
    std::optional<bool> overwritePrompt{};
    std::optional<bool> pathMustExist{};
    std::optional<bool> multiSelect{};
};

// The open and save dialogs the way the Windows calls take them: set up with a type,
// title, filter ("JPG格式|*.JPG"), default name and options, shown once, then the chosen
// name read back (several joined by ";" with multi-select).
class FileDialog {
public:
    enum Type : std::int32_t { Open = 0, Save = 1 };

    using Settings = FileDialogSettings;

    FileDialog();
    FileDialog(const FileDialog& other);
    FileDialog& operator=(const FileDialog& other);
    ~FileDialog();

    void Setup(std::int32_t type, const Settings& settings = {});
    // True when the user confirmed a choice; false when cancelled, when the call failed or
    // for a type that is neither open nor save.
    bool Show();
    QString FileName() const { return m_result; }

    const FileDialogRecord& record() const { return m_record; }

    static constexpr int fileBufferSize = 257;
    static constexpr int multiFileBufferSize = 2049;

private:
    void pointRecordAtBuffers();

    FileDialogRecord m_record;
    std::int32_t m_type = Open;
    QString m_defaultName;
    std::uint32_t m_createPrompt = FileDialogFlag::CreatePrompt;
    std::uint32_t m_fileMustExist = FileDialogFlag::FileMustExist;
    std::uint32_t m_overwritePrompt = FileDialogFlag::OverwritePrompt;
    std::uint32_t m_pathMustExist = FileDialogFlag::PathMustExist;
    std::uint32_t m_multiSelect = 0;
    QString m_result;

    // What the record's text fields point at.
    QByteArray m_filter;
    QByteArray m_file;
    QByteArray m_initialFolder;
    QByteArray m_title;
    QByteArray m_defaultExtension;
};
