#pragma once

#include <cstdint>
#include <initializer_list>

// The calling convention of Windows API routines on this processor: stdcall on x86, the
// Microsoft x64 convention on x86-64 (which Linux compilers reach through ms_abi).
#if defined(_MSC_VER)
#if defined(_M_IX86)
#define VANTRELO_WINAPI __stdcall
#else
#define VANTRELO_WINAPI
#endif
#elif defined(__i386__)
#define VANTRELO_WINAPI __attribute__((stdcall))
#elif defined(__x86_64__)
#define VANTRELO_WINAPI __attribute__((ms_abi))
#else
#define VANTRELO_WINAPI
#endif

// Calls the routine at `address` the way Windows API routines are called, with up to ten
// pointer-sized arguments (missing ones are 0), and returns its pointer-sized result. The
// routine may take fewer arguments than are passed. Address 0, or more than ten
// arguments, calls nothing and gives 0.
std::uintptr_t CallByAddress(std::uintptr_t address, std::initializer_list<std::uintptr_t> arguments = {});
