#pragma once

#include <QByteArray>

#include <cstdint>

// Maps a DLL image held in memory and finds its exports. Until the loader lands this
// holds nothing: loading reports failure and the windows run without skin.
class MemoryModule {
public:
    MemoryModule() = default;
    ~MemoryModule() { Free(); }
    MemoryModule(const MemoryModule&) = delete;
    MemoryModule& operator=(const MemoryModule&) = delete;

    bool Load(const QByteArray& image);
    bool Free();
    std::uintptr_t FindExport(const char* name) const;
    std::uintptr_t Handle() const { return m_base; }

private:
    std::uintptr_t m_base = 0;
};
