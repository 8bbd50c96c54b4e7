#pragma once

#include <cstdint>

// The library calls of the in-memory loader. On Windows they are the system loader's; on
// other systems there is no loader for Windows libraries, and a table of functions that the
// program itself provides, by library and function name, takes its place.
namespace Libraries {
using Handle = std::uintptr_t;

// Offers a function of the program under a library name (compared without regard to
// letter case, as Windows does) and a function name (compared exactly).
void registerHostFunction(const char* library, const char* function, std::uintptr_t address);
// The registered function, 0 when there is none.
std::uintptr_t hostFunction(const char* library, const char* function);

// A handle of the library, 0 when it cannot be loaded.
Handle LoadLibraryA(const char* name);
// The function's address, 0 when the library has none. A `function` value up to 0xFFFF is
// an ordinal, as on Windows; the host table has names only.
std::uintptr_t GetProcAddress(Handle library, const char* function);
}  // namespace Libraries
