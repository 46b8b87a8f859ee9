#pragma once
// Replacing a file so that a crash leaves either the old or the new contents,
// never a torn mix: write "<path>.tmp", fsync it, rename it over `path`, then
// fsync the directory so the rename itself is durable.

#include <string>
#include <string_view>

namespace sk {

// False with a short reason in `error` (the old file untouched, the temp file
// removed) when any step fails.
bool writeFileAtomically(const std::string& path, std::string_view bytes, std::string& error);

} // namespace sk
