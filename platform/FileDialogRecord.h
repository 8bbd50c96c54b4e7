#pragma once

#include <cstdint>

class QWidget;

// The record the Windows open and save dialogs take (OPENFILENAMEA in its classic
// 76-byte form), field by field in the published order. Texts are byte texts in the
// system's 8-bit encoding, as the "A" calls use them; the caller owns every buffer.
struct FileDialogRecord {
    std::uint32_t lStructSize = 0;
    QWidget* hwndOwner = nullptr;
    void* hInstance = nullptr;
    const char* lpstrFilter =
        nullptr;  // description and pattern pairs, each ended by a zero byte, then one more
    char* lpstrCustomFilter = nullptr;
    std::uint32_t nMaxCustFilter = 0;
    std::uint32_t nFilterIndex = 0;  // from 1
    char* lpstrFile = nullptr;       // in: the initial name; out: the choice
    std::uint32_t nMaxFile = 0;
    char* lpstrFileTitle = nullptr;
    std::uint32_t nMaxFileTitle = 0;
    const char* lpstrInitialDir = nullptr;
    const char* lpstrTitle = nullptr;
    std::uint32_t Flags = 0;
    std::uint16_t nFileOffset = 0;
    std::uint16_t nFileExtension = 0;
    const char* lpstrDefExt = nullptr;
    std::intptr_t lCustData = 0;
    void* lpfnHook = nullptr;
    const char* lpTemplateName = nullptr;
};

inline constexpr std::uint32_t FileDialogRecordSize = 76;

// The OFN_* flags the record's Flags field takes.
namespace FileDialogFlag {
inline constexpr std::uint32_t OverwritePrompt = 0x2;
inline constexpr std::uint32_t HideReadOnly = 0x4;
inline constexpr std::uint32_t AllowMultiSelect = 0x200;
inline constexpr std::uint32_t PathMustExist = 0x800;
inline constexpr std::uint32_t FileMustExist = 0x1000;
inline constexpr std::uint32_t CreatePrompt = 0x2000;
inline constexpr std::uint32_t Explorer = 0x80000;
inline constexpr std::uint32_t EnableSizing = 0x800000;
}  // namespace FileDialogFlag

// Stand-ins of GetOpenFileNameA and GetSaveFileNameA on the program's dialogs (Dialogs):
// they read the record, show the dialog and fill the file buffer, nFileOffset,
// nFileExtension and the file title as the Windows calls do. Several files chosen come
// back as the folder, then each name, each ended by a zero byte, then one more. They
// return 1 when a choice was made, 0 when cancelled or when it does not fit the buffer.
namespace FileDialogCalls {
int GetOpenFileNameA(FileDialogRecord* record);
int GetSaveFileNameA(FileDialogRecord* record);
}  // namespace FileDialogCalls
