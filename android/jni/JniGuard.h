#pragma once
// Native entries must not let a C++ exception unwind into the VM: the work of every entry
// runs here, and an exception ends it with `fallback` and one log line.

#include "engine/base/Log.h"

template <typename Result, typename Work>
Result guardedEntry(const char* entry, Result fallback, Work&& work) noexcept
{
    try {
        return work();
    } catch (...) {
        sk::log("%s: stopped by an exception", entry);
        return fallback;
    }
}

// An entry without a result.
template <typename Work> void guardedEntry(const char* entry, Work&& work) noexcept
{
    guardedEntry(entry, 0, [&work] {
        work();
        return 0;
    });
}
