#include "shell/MemoryModule.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/Libraries.h"
#include "platform/VirtualMemory.h"

// Fields are copied straight into native integers with no byte swapping, which gives the right
// values only on a little-endian host.
static_assert(std::endian::native == std::endian::little, "PE images are little-endian");

namespace {
constexpr std::uint16_t dosSignature = 0x5A4D;     // "MZ"
constexpr std::uint32_t ntSignature = 0x00004550;  // "PE\0\0"
constexpr std::uint16_t pe32Magic = 0x10B;
constexpr std::uint16_t pe32PlusMagic = 0x20B;
constexpr std::uint16_t relocationsStripped = 0x0001;
constexpr std::uint16_t executableImage = 0x0002;
constexpr std::uint16_t dllImage = 0x2000;
constexpr std::uint64_t dosHeaderSize = 64;
constexpr std::uint64_t optionalHeaderOffset = 24;  // signature and file header
constexpr std::uint64_t sectionHeaderSize = 40;
constexpr std::uint64_t exportDirectorySize = 40;
constexpr std::uint64_t importDescriptorSize = 20;
constexpr std::size_t exportDirectory = 0;
constexpr std::size_t importDirectory = 1;
constexpr std::size_t relocationDirectory = 5;
constexpr std::size_t tlsDirectory = 9;
constexpr std::uint32_t processDetach = 0;
constexpr std::uint32_t processAttach = 1;
// DllMain: the instance, the reason, a reserved pointer; a BOOL.
using DllEntryPoint = std::int32_t(void* instance, std::uint32_t reason, void* reserved);
constexpr unsigned relocationAbsolute = 0;
constexpr unsigned relocationHighLow = 3;
constexpr unsigned relocationDir64 = 10;
// Far beyond what a file of this kind fills (the program's own kit is under 100 KB), and
// small enough that no crafted size makes the mapping or a walk over it costly.
constexpr std::uint64_t maxImageSize = 64 << 20;
// Real library and function names are short; a longer one is no import of a real image, and
// an image whose tables repeat one long name many times must not cost a read of it each time.
constexpr std::size_t maxImportNameLength = 255;

#if defined(__x86_64__) || defined(_M_X64)
constexpr std::uint16_t hostMachine = 0x8664;
#elif defined(__i386__) || defined(_M_IX86)
constexpr std::uint16_t hostMachine = 0x14C;
#elif defined(__aarch64__) || defined(_M_ARM64)
constexpr std::uint16_t hostMachine = 0xAA64;
#else
constexpr std::uint16_t hostMachine = 0;
#endif

// The word size of a processor's images; 0 for a processor this loader does not know.
unsigned wordBits(std::uint16_t machine) {
    switch (machine) {
        case 0x14C:  // i386
            return 32;
        case 0x8664:  // AMD64
        case 0xAA64:  // ARM64
            return 64;
        default:
            return 0;
    }
}

// A run of bytes (the given image, or the mapped one) whose every access is checked
// against its end; offsets are 64-bit so that sums of 32-bit fields cannot wrap.
struct Bytes {
    // Not owned: the memory must outlive this view. The const methods still write through the
    // pointer.
    unsigned char* data;
    std::uint64_t size;

    bool contains(std::uint64_t offset, std::uint64_t length) const {
        return offset <= size && length <= size - offset;
    }
    template <class T>
    std::optional<T> read(std::uint64_t offset) const {
        if (!contains(offset, sizeof(T))) return std::nullopt;
        T value;
        std::memcpy(&value, data + offset, sizeof value);
        return value;
    }
    template <class T>
    bool write(std::uint64_t offset, T value) const {
        if (!contains(offset, sizeof(T))) return false;
        std::memcpy(data + offset, &value, sizeof value);
        return true;
    }
    // A pointer-sized word of the image: 8 bytes in PE32+, 4 in PE32.
    std::optional<std::uint64_t> word(std::uint64_t offset, bool wide) const {
        if (wide) return read<std::uint64_t>(offset);
        if (const auto value = read<std::uint32_t>(offset)) return *value;
        return std::nullopt;
    }
    bool putWord(std::uint64_t offset, std::uint64_t value, bool wide) const {
        return wide ? write<std::uint64_t>(offset, value)
                    : write<std::uint32_t>(offset, std::uint32_t(value));
    }
    // Whether the NUL-ended text at `offset` is `text`.
    bool holds(std::uint64_t offset, std::string_view text) const {
        return contains(offset, text.size() + 1) &&
               std::memcmp(data + offset, text.data(), text.size()) == 0 && data[offset + text.size()] == 0;
    }
};

struct DataDirectory {
    std::uint32_t address = 0;
    std::uint32_t size = 0;
};

struct Headers {
    bool plus = false;  // PE32+
    std::uint16_t machine = 0;
    std::uint16_t sectionCount = 0;
    std::uint16_t characteristics = 0;
    std::uint32_t entryPoint = 0;
    std::uint32_t sectionAlignment = 0;
    std::uint32_t sizeOfImage = 0;
    std::uint32_t sizeOfHeaders = 0;
    std::uint64_t imageBase = 0;
    std::uint64_t sectionTable = 0;  // offset of the first section header
    // DOS header through the section table, and all of the optional header the checks read
    // even where SizeOfOptionalHeader says it is shorter: every byte the checks covered.
    std::uint64_t headerBytes = 0;
    std::array<DataDirectory, 16> directories{};
};

// The four fields of a section header that mapping needs: where the section goes in the image and
// where its bytes lie in the file.
struct Section {
    std::uint32_t virtualSize, virtualAddress, rawSize, rawPointer;
};

// Ordered [begin, end) offsets of the mapped image that hold bytes of the file.
using Runs = std::vector<std::pair<std::uint64_t, std::uint64_t>>;

// The runs in order, those that overlap or touch made one.
Runs joined(Runs runs) {
    std::sort(runs.begin(), runs.end());
    Runs out;
    for (const auto& run : runs) {
        if (!out.empty() && run.first <= out.back().second)
            out.back().second = std::max(out.back().second, run.second);
        else
            out.push_back(run);
    }
    return out;
}

// The end of the run of file bytes that holds `offset`; `offset` itself when none does.
std::uint64_t fileBytesEnd(const Runs& runs, std::uint64_t offset) {
    auto after = std::upper_bound(runs.begin(), runs.end(), offset,
                                  [](std::uint64_t value, const auto& run) { return value < run.first; });
    if (after == runs.begin()) return offset;
    --after;
    return offset < after->second ? after->second : offset;
}

// An import's name as the loader hands it on, NUL-ended.
using ImportName = std::array<char, maxImportNameLength + 1>;

// The name at `offset`, copied once, so that the resolver and the system read that copy and
// nothing more of the image; none when it does not end inside or within the length of a name.
std::optional<ImportName> importName(const Bytes& image, std::uint64_t offset) {
    if (offset >= image.size) return std::nullopt;
    const auto* start = image.data + offset;
    const auto* end = static_cast<const unsigned char*>(
        std::memchr(start, 0, std::min<std::uint64_t>(image.size - offset, maxImportNameLength + 1)));
    if (!end) return std::nullopt;
    ImportName name{};
    std::memcpy(name.data(), start, static_cast<std::size_t>(end - start));
    return name;
}

// The DOS header, the NT headers and the section table, each present and signed.
std::optional<Headers> readHeaders(const Bytes& b) {
    if (b.size < dosHeaderSize || b.read<std::uint16_t>(0) != dosSignature) return std::nullopt;
    const std::uint64_t nt = *b.read<std::uint32_t>(0x3C);
    const std::uint64_t optional = nt + optionalHeaderOffset;
    const auto magic = b.read<std::uint16_t>(optional);
    if (!magic || (*magic != pe32Magic && *magic != pe32PlusMagic)) return std::nullopt;
    Headers h;
    h.plus = *magic == pe32PlusMagic;
    const std::uint64_t directoriesOffset = h.plus ? 112 : 96;
    if (!b.contains(nt, optionalHeaderOffset + directoriesOffset + 16 * 8)) return std::nullopt;
    if (b.read<std::uint32_t>(nt) != ntSignature) return std::nullopt;

    h.machine = *b.read<std::uint16_t>(nt + 4);
    h.sectionCount = *b.read<std::uint16_t>(nt + 6);
    const std::uint16_t optionalSize = *b.read<std::uint16_t>(nt + 20);
    h.characteristics = *b.read<std::uint16_t>(nt + 22);
    h.entryPoint = *b.read<std::uint32_t>(optional + 16);
    h.imageBase = h.plus ? *b.read<std::uint64_t>(optional + 24) : *b.read<std::uint32_t>(optional + 28);
    h.sectionAlignment = *b.read<std::uint32_t>(optional + 32);
    h.sizeOfImage = *b.read<std::uint32_t>(optional + 56);
    h.sizeOfHeaders = *b.read<std::uint32_t>(optional + 60);
    // Directories past NumberOfRvaAndSizes, or past a shortened optional header, are absent.
    std::uint64_t count =
        std::min<std::uint64_t>(*b.read<std::uint32_t>(optional + directoriesOffset - 4), 16);
    count = optionalSize < directoriesOffset
                ? 0
                : std::min<std::uint64_t>(count, (optionalSize - directoriesOffset) / 8);
    for (std::uint64_t i = 0; i < count; ++i) {
        h.directories[i].address = *b.read<std::uint32_t>(optional + directoriesOffset + 8 * i);
        h.directories[i].size = *b.read<std::uint32_t>(optional + directoriesOffset + 8 * i + 4);
    }
    h.sectionTable = optional + optionalSize;
    h.headerBytes =
        std::max(h.sectionTable + sectionHeaderSize * h.sectionCount, optional + directoriesOffset + 16 * 8);
    if (!b.contains(0, h.headerBytes)) return std::nullopt;
    return h;
}

// Needs headers that readHeaders took from these same bytes, and i below sectionCount.
Section sectionAt(const Bytes& b, const Headers& h, std::uint64_t i) {
    const std::uint64_t s = h.sectionTable + sectionHeaderSize * i;
    return {*b.read<std::uint32_t>(s + 8), *b.read<std::uint32_t>(s + 12), *b.read<std::uint32_t>(s + 16),
            *b.read<std::uint32_t>(s + 20)};
}

// The alignment must not be 0, which MapImage checks, but need not be a power of two. 0x1234
// aligned to 0x1000 gives 0x2000; an exact multiple stays as it is.
std::uint64_t AlignUp(std::uint64_t value, std::uint64_t alignment) {
    return alignment * ((value + alignment - 1) / alignment);
}

// The entry point runs only for code of this processor, and only inside the image.
bool runsEntryPoint(const Headers& h, std::uint64_t imageSize) {
    // An image without the DLL flag can be mapped, but its entry point is never called from here.
    return (h.characteristics & dllImage) && h.entryPoint != 0 && h.machine == hostMachine &&
           h.entryPoint < imageSize;
}

// An image without relocations only works at its preferred base.
std::uintptr_t AllocateImage(std::uint64_t preferredBase, std::size_t size, bool movable) {
    using namespace VirtualMemory;
    std::uintptr_t base = 0;
    if (preferredBase <= UINTPTR_MAX)
        base = VirtualAlloc(static_cast<std::uintptr_t>(preferredBase), size, MemCommit | MemReserve,
                            PageExecuteReadWrite);
    if (base == 0 && movable) base = VirtualAlloc(0, size, MemCommit | MemReserve, PageExecuteReadWrite);
    return base;
}

// Size 0 goes with MemRelease: the whole reservation is given back at once.
void ReleaseImage(std::uintptr_t base) { VirtualMemory::VirtualFree(base, 0, VirtualMemory::MemRelease); }

// False for a block that leaves the directory, or an entry that leaves the image, lands in
// the headers, which were checked before, or is of a type other than ABSOLUTE and the one of
// the image's word (HIGHLOW in PE32, DIR64 in PE32+): such an image cannot be placed exactly.
// The blocks are read as the mapped image holds them, so the zero-filled end of one cut off
// by the file's bytes holds ABSOLUTE entries. The walk ends at a block of page 0 or at the
// directory's end, whichever comes first.
bool ApplyRelocations(const Bytes& image, const Headers& h, std::uintptr_t base) {
    const std::uint64_t delta = static_cast<std::uint64_t>(base) - h.imageBase;
    const unsigned wordType = h.plus ? relocationDir64 : relocationHighLow;
    const DataDirectory dir = h.directories[relocationDirectory];
    if (!image.contains(dir.address, dir.size)) return false;
    const std::uint64_t end = std::uint64_t(dir.address) + dir.size;
    for (std::uint64_t block = dir.address; end - block >= 8;) {
        const std::uint32_t page = *image.read<std::uint32_t>(block);
        const std::uint32_t blockSize = *image.read<std::uint32_t>(block + 4);
        if (page == 0) break;
        if (blockSize < 8 || blockSize > end - block) return false;
        for (std::uint64_t e = 0; e < (blockSize - 8) / 2; ++e) {
            const std::uint16_t entry = *image.read<std::uint16_t>(block + 8 + 2 * e);
            const unsigned type = entry >> 12;
            if (type == relocationAbsolute) continue;
            const std::uint64_t target = std::uint64_t(page) + (entry & 0xFFF);
            if (type != wordType || target < h.headerBytes) return false;
            const std::optional<std::uint64_t> value = image.word(target, h.plus);
            if (!value || !image.putWord(target, *value + delta, h.plus)) return false;
        }
        block += blockSize;
    }
    return true;
}

// Thread-local storage callbacks run before the entry point and on every thread; this loader
// runs none, so an image that lists one cannot work as built. The list is named by its address
// at the preferred base and read before the relocations. False too for a directory or a list
// outside the image.
bool listsNoTlsCallbacks(const Bytes& image, const Headers& h) {
    const DataDirectory dir = h.directories[tlsDirectory];
    if (dir.address == 0) return true;
    const std::optional<std::uint64_t> list =
        image.word(std::uint64_t(dir.address) + (h.plus ? 24 : 12), h.plus);
    if (!list) return false;
    if (*list == 0) return true;
    if (*list < h.imageBase) return false;
    const std::optional<std::uint64_t> first = image.word(*list - h.imageBase, h.plus);
    return first && *first == 0;
}

// Fills the import address tables. The system loader is asked for a library only when the
// resolver does not supply one of its functions, so that a library the program supplies
// itself is never looked for on disk. The descriptors and the tables are read where the
// file supplied bytes; past them a table has ended, as the zero fill there says. An entry
// that begins in them is read whole as the image holds it, its cut-off end zero-filled.
bool ResolveImports(const Bytes& image, const Headers& h, const Runs& fileBytes, ImportResolver resolver,
                    std::uintptr_t resolverValue) {
    const std::uint64_t thunkSize = h.plus ? 8 : 4;
    const std::uint64_t first = h.directories[importDirectory].address;
    const std::uint64_t descriptorsEnd = fileBytesEnd(fileBytes, first);
    for (std::uint64_t d = first;; d += importDescriptorSize) {
        if (!image.contains(d, importDescriptorSize)) return false;
        if (d >= descriptorsEnd) break;
        const std::uint32_t firstThunk = *image.read<std::uint32_t>(d + 16);
        if (firstThunk == 0) break;
        const std::optional<ImportName> library = importName(image, *image.read<std::uint32_t>(d + 12));
        if (!library) return false;
        const std::uint64_t thunksEnd = fileBytesEnd(fileBytes, firstThunk);
        Libraries::Handle handle = 0;
        bool libraryLoaded = false;
        for (std::uint64_t t = firstThunk;; t += thunkSize) {
            if (!image.contains(t, thunkSize)) return false;
            if (t >= thunksEnd) break;
            const std::uint64_t entry = *image.word(t, h.plus);
            if (entry == 0) break;
            // The headers were checked before; the address would overwrite them.
            if (t < h.headerBytes) return false;
            const bool byOrdinal = h.plus ? (entry >> 63) != 0 : (entry >> 31) != 0;
            ImportName function{};       // as the resolver gets it
            const char* systemFunction;  // as GetProcAddress takes it
            if (byOrdinal) {
                const std::uint16_t ordinal = entry & 0xFFFF;
                std::to_chars(function.data(), function.data() + function.size() - 1, ordinal);
                systemFunction = reinterpret_cast<const char*>(std::uintptr_t(ordinal));
            } else {
                const std::optional<ImportName> name = importName(image, entry + 2);
                if (!name) return false;
                function = *name;
                systemFunction = function.data();
            }
            std::uintptr_t address = 0;
            if (resolver) address = resolver(library->data(), function.data(), resolverValue);
            if (address == 0) {
                if (!libraryLoaded) {
                    handle = Libraries::LoadLibraryA(library->data());
                    libraryLoaded = true;
                }
                address = Libraries::GetProcAddress(handle, systemFunction);
            }
            if (address == 0) return false;
            if (!h.plus && address > UINT32_MAX) return false;
            if (!image.putWord(t, address, h.plus)) return false;
        }
    }
    return true;
}

struct Mapped {
    std::uintptr_t base = 0;
    std::size_t size = 0;
    std::uintptr_t detachEntry = 0;  // the entry point that was attached; 0: none
    Runs fileBytes;
};

Mapped MapImage(const QByteArray& bytes, ImportResolver resolver, std::uintptr_t resolverValue) {
    const Bytes file{reinterpret_cast<unsigned char*>(const_cast<char*>(bytes.constData())),
                     static_cast<std::uint64_t>(bytes.size())};
    const std::optional<Headers> h = readHeaders(file);
    if (!h || !(h->characteristics & executableImage) || !std::has_single_bit(h->sectionAlignment)) return {};
    // The word size decides how relocations and tables are read: the optional header's and
    // the processor's must agree.
    if (wordBits(h->machine) != (h->plus ? 64 : 32)) return {};

    std::uint64_t imageSize = h->sizeOfImage;
    for (std::uint64_t i = 0; i < h->sectionCount; ++i) {
        const Section s = sectionAt(file, *h, i);
        const std::uint64_t end = AlignUp(
            std::uint64_t(s.virtualAddress) + std::max(s.virtualSize, s.rawSize), h->sectionAlignment);
        imageSize = std::max(imageSize, end);
        if (s.rawSize > 0 && s.virtualAddress != 0 && !file.contains(s.rawPointer, s.rawSize)) return {};
        // A section over the headers would change them after they were checked.
        if ((s.rawSize > 0 || s.virtualSize > 0) && s.virtualAddress < h->headerBytes) return {};
    }
    if (imageSize == 0 || imageSize > maxImageSize || h->headerBytes > imageSize) return {};
    // A DLL for another processor cannot have its entry point run.
    if ((h->characteristics & dllImage) && h->entryPoint != 0 && !runsEntryPoint(*h, imageSize)) return {};

    const std::uintptr_t base = AllocateImage(h->imageBase, static_cast<std::size_t>(imageSize),
                                              !(h->characteristics & relocationsStripped));
    if (base == 0) return {};
    const Bytes image{reinterpret_cast<unsigned char*>(base), imageSize};
    // The headers as SizeOfHeaders says, as far as the file and the image reach: tables may
    // lie there, past the section table.
    const std::uint64_t headers =
        std::max(h->headerBytes, std::min({std::uint64_t(h->sizeOfHeaders), file.size, imageSize}));
    std::memcpy(image.data, file.data, headers);
    Runs fileBytes{{0, headers}};
    for (std::uint64_t i = 0; i < h->sectionCount; ++i) {
        const Section s = sectionAt(file, *h, i);
        if (s.rawSize > 0 && s.virtualAddress != 0) {
            std::memcpy(image.data + s.virtualAddress, file.data + s.rawPointer, s.rawSize);
            fileBytes.emplace_back(s.virtualAddress, std::uint64_t(s.virtualAddress) + s.rawSize);
        }
    }
    const Runs runs = joined(std::move(fileBytes));

    if (!listsNoTlsCallbacks(image, *h) ||
        (h->directories[relocationDirectory].size > 0 && !ApplyRelocations(image, *h, base))) {
        ReleaseImage(base);
        return {};
    }
    if (h->directories[importDirectory].address >= 1 &&
        !ResolveImports(image, *h, runs, resolver, resolverValue)) {
        ReleaseImage(base);
        return {};
    }
    std::uintptr_t entry = 0;
    if (runsEntryPoint(*h, imageSize)) {
        entry = base + h->entryPoint;
        if (CallByAddress<DllEntryPoint>(entry, reinterpret_cast<void*>(base), processAttach, nullptr) == 0) {
            CallByAddress<DllEntryPoint>(entry, reinterpret_cast<void*>(base), processDetach, nullptr);
            ReleaseImage(base);
            return {};
        }
    }
    return {base, static_cast<std::size_t>(imageSize), entry, runs};
}

// The detach goes to the entry point that was attached, whatever the image has since
// written into its own headers.
bool UnloadImage(const Mapped& mapped) {
    const Bytes image{reinterpret_cast<unsigned char*>(mapped.base), mapped.size};
    if (!readHeaders(image)) return false;
    if (mapped.detachEntry != 0)
        CallByAddress<DllEntryPoint>(mapped.detachEntry, reinterpret_cast<void*>(mapped.base), processDetach,
                                     nullptr);
    return VirtualMemory::VirtualFree(mapped.base, 0, VirtualMemory::MemRelease);
}

// "12" is an ordinal, "012", "+12" and " 12" are names.
std::optional<std::int64_t> ordinalOf(std::string_view name) {
    std::int64_t n = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), n);
    // Trailing characters, or a number too large for 64 bits, make the text a name.
    if (error != std::errc() || end != name.data() + name.size()) return std::nullopt;
    std::array<char, 24> back{};
    const auto written = std::to_chars(back.data(), back.data() + back.size(), n).ptr;
    // Writing the number back and comparing refuses other spellings: "012" reads as 12 but is
    // written as "12", so it counts as a name.
    if (std::string_view(back.data(), written - back.data()) != name) return std::nullopt;
    return n;
}
}  // namespace

MemoryModule::~MemoryModule() { Free(); }

bool MemoryModule::Load(const QByteArray& image, ImportResolver resolver, std::uintptr_t resolverValue) {
    if (m_base != 0) Free();
    const Mapped mapped = MapImage(image, resolver, resolverValue);
    m_base = mapped.base;
    m_size = mapped.size;
    m_detachEntry = mapped.detachEntry;
    m_fileBytes = mapped.fileBytes;
    return m_base != 0;
}

bool MemoryModule::Free() {
    if (m_base != 0 && UnloadImage({m_base, m_size, m_detachEntry, {}})) {
        m_base = 0;
        m_size = 0;
        m_detachEntry = 0;
        m_fileBytes.clear();
    }
    return m_base == 0;
}

std::uintptr_t MemoryModule::EntryPoint() const {
    if (m_base == 0) return 0;
    // Taken from the mapped headers and not from m_detachEntry, so an image whose entry point was
    // not run still gives an address.
    const std::optional<Headers> h = readHeaders({reinterpret_cast<unsigned char*>(m_base), m_size});
    if (!h || h->entryPoint == 0) return 0;
    return m_base + h->entryPoint;
}

std::uintptr_t MemoryModule::FindExport(const char* name) const {
    if (m_base == 0 || name == nullptr) return 0;
    const Bytes image{reinterpret_cast<unsigned char*>(m_base), m_size};
    const std::optional<Headers> h = readHeaders(image);
    if (!h) return 0;
    const DataDirectory dir = h->directories[exportDirectory];
    if (dir.size == 0 || !image.contains(dir.address, exportDirectorySize)) return 0;
    const std::uint32_t ordinalBase = *image.read<std::uint32_t>(dir.address + 16);
    const std::uint32_t functionCount = *image.read<std::uint32_t>(dir.address + 20);
    const std::uint32_t nameCount = *image.read<std::uint32_t>(dir.address + 24);
    const std::uint32_t functions = *image.read<std::uint32_t>(dir.address + 28);
    const std::uint32_t names = *image.read<std::uint32_t>(dir.address + 32);
    const std::uint32_t nameOrdinals = *image.read<std::uint32_t>(dir.address + 36);

    // An address inside the export directory is a forwarder's text ("other.Func"), which
    // names a function of another library: no code of this image.
    auto function = [&](std::uint64_t index) -> std::uintptr_t {
        const std::optional<std::uint32_t> rva = image.read<std::uint32_t>(functions + 4 * index);
        if (!rva || *rva == 0 || *rva >= m_size) return 0;
        if (*rva >= dir.address && *rva - dir.address < dir.size) return 0;
        return m_base + *rva;
    };

    if (const std::optional<std::int64_t> n = ordinalOf(name)) {
        if (*n < ordinalBase || *n - ordinalBase >= functionCount) return 0;
        return function(std::uint64_t(*n - ordinalBase));
    }

    // Each name is read through its entry in the name pointer table. The table ends with the
    // file's bytes, so a crafted count cannot walk the zero-filled rest; an entry that begins
    // in them, and each name, is read as the mapped image holds it, zero fill and all. Only as
    // much of a name is read as the one looked for could match.
    const std::uint64_t pointersEnd = fileBytesEnd(m_fileBytes, names);
    const std::string_view wanted(name);
    for (std::uint64_t i = 0; i < nameCount && names + 4 * i < pointersEnd; ++i) {
        const std::optional<std::uint32_t> text = image.read<std::uint32_t>(names + 4 * i);
        const std::optional<std::uint16_t> index = image.read<std::uint16_t>(nameOrdinals + 2 * i);
        if (!text || !index) return 0;
        if (*index < functionCount && image.holds(*text, wanted))
            if (const std::uintptr_t address = function(*index)) return address;
    }
    return 0;
}
