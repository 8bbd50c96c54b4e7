#pragma once

#include <cstdint>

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

// A routine of type `Signature` (say `int(void*, std::uint32_t, void*)`) called the way
// Windows API routines are called.
template <class Signature>
struct WindowsRoutine;
template <class Result, class... Parameters>
struct WindowsRoutine<Result(Parameters...)> {
    using Pointer = Result(VANTRELO_WINAPI*)(Parameters...);

    static Result call(std::uintptr_t address, Parameters... arguments) {
        if (address == 0) return Result();
        return reinterpret_cast<Pointer>(address)(arguments...);
    }
};

// Calls the routine at `address` through its own type: one called through a type that is not
// its own may find its arguments or its stack wrong. Address 0 calls nothing and gives a zero
// result.
template <class Signature, class... Arguments>
auto CallByAddress(std::uintptr_t address, Arguments... arguments) {
    return WindowsRoutine<Signature>::call(address, arguments...);
}
