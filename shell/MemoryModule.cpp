#include "shell/MemoryModule.h"

bool MemoryModule::Load(const QByteArray& image) {
    Free();
    Q_UNUSED(image);
    return m_base != 0;
}

bool MemoryModule::Free() {
    m_base = 0;
    return true;
}

std::uintptr_t MemoryModule::FindExport(const char*) const { return 0; }
