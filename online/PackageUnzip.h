#pragma once
// Unpacks the level-pack archive below its storage directory.

#include <string>

// Extracts every entry of the zip archive `archivePath` into `storagePath` (which ends in "/"),
// in archive order: names ending in "/" become directories, files get their missing parent
// directories. False at the first failure; what was extracted before it stays in place.
// Entries that would leave the storage directory (an absolute name, a ".." component) and
// symbolic-link entries fail the unpack before anything is written for them.
bool unpackPackage(const std::string& archivePath, const std::string& storagePath);
