#pragma once
// File steps of the level-pack download that must not be redirected by symbolic links
// planted inside the storage directory.

#include <cstdio>
#include <string>

namespace PackageFiles {

// Makes one directory (mode 0777, narrowed by the process's file mask). True when it was
// made or a real directory (not a link to one) already stands there.
bool makeDirectory(const std::string& path);

// True when `path` is a real directory (a link to one does not count).
bool isRealDirectory(const std::string& path);

// Creates or truncates `path` for writing bytes unchanged; null when it cannot be opened
// or when `path` is a symbolic link.
FILE* openForWriting(const std::string& path);

// Deletes `path` and everything below it; links are removed, never followed. Safe on any thread.
void removeTree(const std::string& path);

} // namespace PackageFiles
