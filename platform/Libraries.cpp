/*
 * Finds functions by library and name, through the system loader on Windows and through a table of
 * registered functions elsewhere. The table can be filled and queried directly on either kind of
 * system. Off Windows a handle is the library's position in the table plus one; it stays valid
 * because libraries are appended and not removed. The public functions that touch the table take
 * its lock, and the helpers rely on the lock being held.
 */
#include "platform/Libraries.h"

#include <QByteArray>
#include <QList>

#include <mutex>

#ifdef _WIN32
#include <windows.h>
#endif

namespace {
struct HostLibrary {
    QByteArray name;  // lower case
    QList<std::pair<QByteArray, std::uintptr_t>> functions;
};

std::mutex& tableLock() {
    static std::mutex m;
    return m;
}
QList<HostLibrary>& hostLibraries() {
    static QList<HostLibrary> table;
    return table;
}

// Index + 1 of the library, 0 when it is not in the table.
qsizetype findLibrary(const char* name) {
    if (!name) return 0;
    const QByteArray wanted = QByteArray(name).toLower();
    const auto& table = hostLibraries();
    for (qsizetype i = 0; i < table.size(); ++i)
        if (table[i].name == wanted) return i + 1;
    return 0;
}

// An ordinal is a small number carried in the pointer itself, so it must be recognised before the
// pointer is read as text. A null name counts as one as well.
bool isOrdinal(const char* function) { return reinterpret_cast<std::uintptr_t>(function) <= 0xFFFF; }

std::uintptr_t findFunction(qsizetype library, const char* function) {
    if (library <= 0 || isOrdinal(function)) return 0;
    for (const auto& [name, address] : hostLibraries()[library - 1].functions)
        if (name == function) return address;
    return 0;
}
}  // namespace

namespace Libraries {
void registerHostFunction(const char* library, const char* function, std::uintptr_t address) {
    std::lock_guard lock(tableLock());
    qsizetype index = findLibrary(library);
    if (index == 0) {
        hostLibraries().append({QByteArray(library).toLower(), {}});
        // The new library is last, so the table's size is its index plus one: the third library
        // gets 3.
        index = hostLibraries().size();
    }
    auto& functions = hostLibraries()[index - 1].functions;
    for (auto& entry : functions)
        if (entry.first == function) {
            // Registering the same name again replaces the address.
            entry.second = address;
            return;
        }
    functions.append({QByteArray(function), address});
}

std::uintptr_t hostFunction(const char* library, const char* function) {
    std::lock_guard lock(tableLock());
    return findFunction(findLibrary(library), function);
}

#ifdef _WIN32
// The system loader answers here; functions in the host table are not consulted.
Handle LoadLibraryA(const char* name) { return reinterpret_cast<Handle>(::LoadLibraryA(name)); }

std::uintptr_t GetProcAddress(Handle library, const char* function) {
    if (library == 0) return 0;
    return reinterpret_cast<std::uintptr_t>(::GetProcAddress(reinterpret_cast<HMODULE>(library), function));
}
#else
Handle LoadLibraryA(const char* name) {
    std::lock_guard lock(tableLock());
    return static_cast<Handle>(findLibrary(name));
}

std::uintptr_t GetProcAddress(Handle library, const char* function) {
    std::lock_guard lock(tableLock());
    // Compared while still unsigned, so a huge value is turned away before the cast could make it
    // negative. Handle 0 passes here and is refused in findFunction.
    if (library > static_cast<Handle>(hostLibraries().size())) return 0;
    return findFunction(static_cast<qsizetype>(library), function);
}
#endif
}  // namespace Libraries
