#pragma once

#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/CallByAddress.h"

// Supplies an imported function while an image is mapped: the library name, the function
// (its name, or for an import by ordinal the ordinal as decimal digits) and the value given
// to Load. Returns the function's address, or 0 to let the system look it up.
using ImportResolver = std::uintptr_t(VANTRELO_WINAPI*)(const char* library, const char* function,
                                                        std::uintptr_t resolverValue);

// Maps a Windows DLL image (PE32, or PE32+ on 64-bit hosts) from bytes held in memory, without
// a file and without the system loader, and finds its exports. Owns the mapped image until
// Free or destruction. Malformed images are refused, among them one that imports a name
// longer than 255 bytes: nothing outside the given bytes or the mapped image is read or written.
// So are images that would not work as built: a processor of another word size than the
// optional header's, relocations stripped while the preferred base is taken, relocation types
// other than ABSOLUTE and the image's word, thread-local storage callbacks.
class MemoryModule {
public:
    MemoryModule() = default;
    ~MemoryModule();
    MemoryModule(const MemoryModule&) = delete;
    MemoryModule& operator=(const MemoryModule&) = delete;

    // Frees what is loaded, then maps `image`; true when it is loaded.
    bool Load(const QByteArray& image, ImportResolver resolver = nullptr, std::uintptr_t resolverValue = 0);
    // Detaches and unmaps; true when nothing is loaded afterwards.
    bool Free();
    // The export named `name`, or, when `name` is the plain decimal text of a number, the
    // export of that ordinal; 0 when there is none or it forwards to another library.
    std::uintptr_t FindExport(const char* name) const;
    // 0 when nothing is loaded or the image has no entry point.
    std::uintptr_t EntryPoint() const;
    std::uintptr_t Handle() const { return m_base; }

private:
    std::uintptr_t m_base = 0;
    std::size_t m_size = 0;
    std::uintptr_t m_detachEntry = 0;
    // Where the mapped image holds bytes of the file, as ordered [begin, end) offsets that do
    // not touch: the export name table ends with them, so a count cannot walk the zero-filled rest.
    std::vector<std::pair<std::uint64_t, std::uint64_t>> m_fileBytes;
};
