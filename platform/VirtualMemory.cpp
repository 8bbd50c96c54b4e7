/*
 * Offers one allocate and release interface over two systems. On Windows both calls go straight
 * through. Elsewhere VirtualAlloc maps private anonymous pages and records their length under the
 * start address, and VirtualFree looks that length up to unmap the whole block. The table is
 * shared by all threads and is touched only under its lock.
 */
#include "platform/VirtualMemory.h"

#ifdef _WIN32
#include <windows.h>

namespace VirtualMemory {
std::uintptr_t VirtualAlloc(std::uintptr_t address, std::size_t size, std::uint32_t allocationType,
                            std::uint32_t protection) {
    return reinterpret_cast<std::uintptr_t>(
        ::VirtualAlloc(reinterpret_cast<void*>(address), size, allocationType, protection));
}

bool VirtualFree(std::uintptr_t address, std::size_t size, std::uint32_t freeType) {
    return ::VirtualFree(reinterpret_cast<void*>(address), size, freeType) != 0;
}
}  // namespace VirtualMemory

#else
#include <sys/mman.h>
#include <unistd.h>

#include <map>
#include <mutex>

namespace {
// Must stay a power of two, because VirtualAlloc turns it into a mask to round addresses down.
constexpr std::uintptr_t granularity = 0x10000;

// munmap needs the length that VirtualFree is not given.
std::mutex& tableLock() {
    static std::mutex m;
    return m;
}
std::map<std::uintptr_t, std::size_t>& allocations() {
    static std::map<std::uintptr_t, std::size_t> table;
    return table;
}

int protectionFlags(std::uint32_t protection) {
    switch (protection) {
        case VirtualMemory::PageNoAccess:
            return PROT_NONE;
        case VirtualMemory::PageReadOnly:
            return PROT_READ;
        case VirtualMemory::PageReadWrite:
            return PROT_READ | PROT_WRITE;
        case VirtualMemory::PageExecuteRead:
            return PROT_READ | PROT_EXEC;
        case VirtualMemory::PageExecuteReadWrite:
            return PROT_READ | PROT_WRITE | PROT_EXEC;
        // Unknown values need a negative result, as PROT_NONE is itself a valid set of flags.
        default:
            return -1;
    }
}
}  // namespace

namespace VirtualMemory {
std::uintptr_t VirtualAlloc(std::uintptr_t address, std::size_t size, std::uint32_t allocationType,
                            std::uint32_t protection) {
    const int prot = protectionFlags(protection);
    // Either flag is enough, and reserving alone already maps the pages with the given protection.
    if (size == 0 || prot < 0 || !(allocationType & (MemCommit | MemReserve))) return 0;
    const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    const std::uintptr_t start = address & ~(granularity - 1);
    // Rounding the start down must not cut the end off. Address 0x12345 with size 0x100 starts at
    // 0x10000, so end is 0x2445 and, with 4 KiB pages, length is 0x3000.
    const std::size_t end = address ? address - start + size : size;
    // The first test catches a sum that wrapped round, the second leaves room for rounding up to a
    // page.
    if (end < size || end > SIZE_MAX - page) return 0;
    const std::size_t length = (end + page - 1) / page * page;

    int flags = MAP_PRIVATE | MAP_ANONYMOUS;
    // Makes the call fail where something is already mapped; plain MAP_FIXED would silently
    // replace it.
    if (start) flags |= MAP_FIXED_NOREPLACE;
    void* p = mmap(reinterpret_cast<void*>(start), length, prot, flags, -1, 0);
    if (p == MAP_FAILED) return 0;
    const auto result = reinterpret_cast<std::uintptr_t>(p);
    // Kernels before 4.17 take the flag as a hint and may place the mapping elsewhere.
    if (start && result != start) {
        munmap(p, length);
        return 0;
    }
    std::lock_guard lock(tableLock());
    allocations()[result] = length;
    return result;
}

bool VirtualFree(std::uintptr_t address, std::size_t size, std::uint32_t freeType) {
    if (size != 0 || freeType != MemRelease) return false;
    std::size_t length = 0;
    {
        std::lock_guard lock(tableLock());
        const auto it = allocations().find(address);
        if (it == allocations().end()) return false;
        length = it->second;
        // Erased before unmapping: once the range is free, another thread may be given the same
        // address and record it, and a later erase would remove that new entry.
        allocations().erase(it);
    }
    return munmap(reinterpret_cast<void*>(address), length) == 0;
}
}  // namespace VirtualMemory
#endif
