/*
 * Picks the device id by reading the id file, gathering candidates and asking the save which of
 * them owns progress. The file's first line is tried first, then the save's recorded copy, then
 * ids found anywhere in the text. The first owner wins; without one a valid file stands, and
 * failing that a new id is made. Each return path records the id in the save.
 */
#include "platform/desktop/DesktopDeviceId.h"

#include "engine/base/Log.h"
#include "engine/io/AtomicFile.h"
#include "platform/desktop/DeviceIdSave.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr const char* kFileName = "desktop_device_id";
constexpr size_t kIdLength = 32;
constexpr std::streamsize kMostBytesRead = 4096;

// Takes an unsigned char because std::isalnum is undefined for negative values, which bytes above
// 0x7F can give as plain char.
bool isIdChar(unsigned char c)
{
    return std::isalnum(c) || c == '-';
}

bool isIdText(const std::string& text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), isIdChar);
}

std::string newId()
{
    std::random_device source;
    std::uniform_int_distribution<int> digit(0, 15);
    std::string id(kIdLength, '0');
    for (char& c : id)
        c = "0123456789abcdef"[digit(source)];
    return id;
}

// The file's bytes (the first few KiB), nothing when there is no file.
std::optional<std::string> readIdFile(const fs::path& file)
{
    std::error_code ec;
    // symlink_status does not follow links, so a dangling link counts as an existing file; like
    // one that cannot be opened, it yields empty text instead of nullopt and is treated as
    // damaged.
    if (fs::symlink_status(file, ec).type() == fs::file_type::not_found) return std::nullopt;
    std::string text(static_cast<size_t>(kMostBytesRead), '\0');
    std::ifstream in(file, std::ios::binary);
    in.read(text.data(), kMostBytesRead);
    // A full read leaves the stream good; a short or failed one sets the fail bit, and gcount()
    // tells how many bytes arrived, 0 if the file did not open.
    text.resize(static_cast<size_t>(in ? kMostBytesRead : in.gcount()));
    return text;
}

// Ids that may still stand in a damaged text: every run of id characters and, in a
// longer run, every stretch of a generated id's length.
void addIdsIn(const std::string& text, std::vector<std::string>& candidates)
{
    for (size_t at = 0; at < text.size();) {
        const auto isId = [](char c) { return isIdChar(static_cast<unsigned char>(c)); };
        const auto start = std::find_if(text.begin() + static_cast<std::ptrdiff_t>(at), text.end(), isId);
        const auto end = std::find_if_not(start, text.end(), isId);
        const std::string run(start, end);
        if (!run.empty()) candidates.push_back(run);
        // A run over 32 characters may have junk joined to the id, so each 32-character window is
        // added: 34 characters give the run and three windows, at 0, 1 and 2.
        for (size_t i = 0; run.size() > kIdLength && i + kIdLength <= run.size(); ++i)
            candidates.push_back(run.substr(i, kIdLength));
        at = static_cast<size_t>(end - text.begin());
    }
}

void store(const fs::path& file, const std::string& id)
{
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    std::string error;
    if (!sk::writeFileAtomically(file.string(), id + "\n", error))
        sk::log("DesktopDeviceId: cannot write %s: %s", file.c_str(), error.c_str());
}

// The save keeps its own copy, to repair the file from.
std::string remembered(const std::string& id)
{
    DeviceIdSave::record(id);
    return id;
}

} // namespace

std::string loadOrCreateDesktopDeviceId(const std::string& dataDir)
{
    const fs::path file = fs::path(dataDir) / kFileName;
    const std::optional<std::string> text = readIdFile(file);
    const std::string stored = text ? text->substr(0, text->find('\n')) : std::string();

    std::vector<std::string> candidates;
    if (isIdText(stored)) candidates.push_back(stored);
    candidates.push_back(DeviceIdSave::recordedId());
    if (text) addIdsIn(*text, candidates);
    const auto owner = std::find_if(candidates.begin(), candidates.end(),
        [](const std::string& id) { return isIdText(id) && DeviceIdSave::holdsProfileOf(id); });
    if (owner != candidates.end()) {
        if (*owner != stored) {
            store(file, *owner);
            sk::log("DesktopDeviceId: %s was %s, repaired from the save", file.c_str(),
                text ? "damaged" : "missing");
        }
        return remembered(*owner);
    }
    // No id owns saved progress: a valid file stands (a new profile), a damaged one is kept.
    if (isIdText(stored)) return remembered(stored);
    if (text) {
        // Done before the new id is stored, as store() writes to the same path and would replace
        // the damaged text.
        const std::string kept = sk::keepAside(file.string(), "bad", false);
        sk::log("DesktopDeviceId: %s is damaged and names no saved profile; kept as %s, a new id is made",
            file.c_str(), kept.empty() ? "(could not be kept)" : kept.c_str());
    }
    const std::string id = newId();
    store(file, id);
    return remembered(id);
}
