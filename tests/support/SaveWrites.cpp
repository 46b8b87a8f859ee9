/*
 * Counts the "open" steps the atomic writer reports to a probe set just around the action, using
 * one file-wide counter.
 */
#include "tests/support/SaveWrites.h"

#include "engine/io/AtomicFile.h"

#include <string_view>

namespace sk::test {

namespace {

int opened = 0;

void countOpen(const char* step)
{
    if (std::string_view(step) == "open") ++opened;
}

} // namespace

int filesWrittenBy(const std::function<void()>& act)
{
    opened = 0;
    setAtomicWriteProbe(countOpen);
    act();
    setAtomicWriteProbe(nullptr);
    return opened;
}

} // namespace sk::test
