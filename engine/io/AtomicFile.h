#pragma once
// Replacing a file so that a crash leaves either the old or the new contents,
// never a torn mix: write "<path>.tmp", fsync it, rename it over `path`, then
// fsync the directory so the rename itself is durable.
//
// The temporary file is always a new file: whatever stands at its name (a stale
// file, a symbolic link, a directory) is removed first, without following links,
// and the file is created exclusively, so a planted link never redirects the write.

#include <string>
#include <string_view>

namespace sk {

// False with a short reason in `error` (the old file untouched, the temp file
// removed) when any step fails.
bool writeFileAtomically(const std::string& path, std::string_view bytes, std::string& error);

// Keeps a damaged file for inspection under the first free name "<path>.<tag>",
// "<path>.<tag>.1", "<path>.<tag>.2", ...; an existing file is never replaced.
// `keepOriginal` leaves `path` where it is (a hard link; a copy where links are
// impossible). Returns the name used, empty when nothing could be kept.
std::string keepAside(const std::string& path, std::string_view tag, bool keepOriginal);

// Crash tests stop the process at each step of a write: the probe is called with
// the step's name ("remove stale", "open", "write", "sync", "close", "rename",
// "sync directory") just before the step is taken. Null (the default) for none.
using AtomicWriteProbe = void (*)(const char* step);
void setAtomicWriteProbe(AtomicWriteProbe probe);

} // namespace sk
