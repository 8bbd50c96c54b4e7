#pragma once

#include <cstddef>
#include <cstdint>

// The Windows virtual-memory calls the in-memory loader uses: the real ones on Windows,
// mmap/munmap elsewhere. Addresses are pointer-sized.
namespace VirtualMemory {
inline constexpr std::uint32_t MemCommit = 0x1000;
inline constexpr std::uint32_t MemReserve = 0x2000;
inline constexpr std::uint32_t MemRelease = 0x8000;
inline constexpr std::uint32_t PageNoAccess = 0x01;
inline constexpr std::uint32_t PageReadOnly = 0x02;
inline constexpr std::uint32_t PageReadWrite = 0x04;
inline constexpr std::uint32_t PageExecuteRead = 0x20;
inline constexpr std::uint32_t PageExecuteReadWrite = 0x40;

// Zero-filled memory of at least `size` bytes. With an address, only there (rounded down
// to the 64 KiB allocation granularity): 0 when that place is taken. Without, where the
// system chooses. 0 on failure.
std::uintptr_t VirtualAlloc(std::uintptr_t address, std::size_t size, std::uint32_t allocationType,
                            std::uint32_t protection);

// Releases a whole allocation: `address` as VirtualAlloc gave it, size 0, MemRelease.
bool VirtualFree(std::uintptr_t address, std::size_t size, std::uint32_t freeType);
}  // namespace VirtualMemory
