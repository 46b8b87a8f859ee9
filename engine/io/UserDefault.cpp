/*
 * Holds string settings in a map and saves them as one XML file with a backup beside it. The
 * constructor loads the file at once and turns to the backup when the main file is damaged.
 * Setters change only the map and raise unsaved_; flush() serialises the whole map, replaces the
 * main file and then the backup. Batches share a depth counter that makes flush() wait until the
 * outermost one closes. Nothing here locks, so one thread at a time may use a store.
 */
#include "engine/io/UserDefault.h"

#include "engine/base/Log.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/FileUtils.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>

namespace sk {
namespace fs = std::filesystem;
namespace {

constexpr const char* kFileName = "UserDefault.xml";
constexpr const char* kRootElement = "UserDefault";
constexpr const char* kEntryElement = "entry";
constexpr const char* kHexDigits = "0123456789abcdef";

using Entries = std::map<std::string, std::string>;

// Owns the one shared store for shared() and purge() alike. After purge() destroys it, references
// taken from shared() earlier are invalid.
std::unique_ptr<UserDefault>& sharedStore()
{
    static std::unique_ptr<UserDefault> store;
    return store;
}

// Printable ASCII passes through an XML attribute unchanged; anything else
// (control bytes, NUL, bytes that are not UTF-8) is written as hex instead.
bool isPlainText(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return c >= 0x20 && c < 0x7f; });
}

std::string toHex(const std::string& bytes)
{
    std::string hex;
    // Unsigned, so that c >> 4 stays within 0 to 15; a negative char would index before the
    // digits.
    for (unsigned char c : bytes) {
        hex += kHexDigits[c >> 4];
        hex += kHexDigits[c & 0xf];
    }
    return hex;
}

std::optional<std::string> fromHex(std::string_view hex)
{
    auto nibble = [](char c) -> int {
        // strchr also finds the terminating NUL, which would pass as digit 16, so NUL is ruled out
        // first.
        const char* at = c ? std::strchr(kHexDigits, c) : nullptr;
        return at ? static_cast<int>(at - kHexDigits) : -1;
    };
    if (hex.size() % 2 != 0) return std::nullopt;
    std::string bytes;
    for (size_t i = 0; i < hex.size(); i += 2) {
        const int high = nibble(hex[i]), low = nibble(hex[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        // For "4a", high is 4 and low is 10, and 64 | 10 gives 74. Capital digits are refused, as
        // toHex() writes none.
        bytes += static_cast<char>(high << 4 | low);
    }
    return bytes;
}

void writeField(tinyxml2::XMLPrinter& out, const std::string& name, const std::string& value)
{
    if (isPlainText(value)) {
        out.PushAttribute(name.c_str(), value.c_str());
    } else {
        // The attribute's name tells readField() which form it holds: a key with a newline in it
        // goes out as key-hex.
        out.PushAttribute((name + "-hex").c_str(), toHex(value).c_str());
    }
}

std::optional<std::string> readField(const tinyxml2::XMLElement& entry, const std::string& name)
{
    if (const char* plain = entry.Attribute(name.c_str())) return std::string(plain);
    if (const char* hex = entry.Attribute((name + "-hex").c_str())) return fromHex(hex);
    return std::nullopt;
}

std::string serialise(const Entries& entries)
{
    tinyxml2::XMLPrinter out;
    out.PushHeader(false, true);
    out.OpenElement(kRootElement);
    for (const auto& [key, value] : entries) {
        out.OpenElement(kEntryElement);
        writeField(out, "key", key);
        writeField(out, "value", value);
        out.CloseElement();
    }
    out.CloseElement();
    // CStrSize() counts the terminating NUL, which must not reach the file.
    return std::string(out.CStr(), static_cast<size_t>(out.CStrSize() - 1));
}

std::optional<Entries> parse(const std::string& text)
{
    tinyxml2::XMLDocument doc;
    if (doc.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) return std::nullopt;
    const tinyxml2::XMLElement* root = doc.RootElement();
    if (!root || std::strcmp(root->Name(), kRootElement) != 0) return std::nullopt;
    Entries entries;
    for (auto* e = root->FirstChildElement(kEntryElement); e; e = e->NextSiblingElement(kEntryElement)) {
        std::optional<std::string> key = readField(*e, "key");
        std::optional<std::string> value = readField(*e, "value");
        // One bad entry condemns the whole file, so load() turns to the backup instead of silently
        // dropping a setting.
        if (!key || !value) return std::nullopt;
        entries[*key] = std::move(*value);
    }
    return entries;
}

// What one of the store's files holds.
struct StoreFile {
    enum class State { Missing, Readable, Damaged } state = State::Missing;
    Entries entries;
    // The file's exact contents, filled only when Readable; a restore writes these same bytes
    // back.
    std::string text;
};

StoreFile readStoreFile(const std::string& path)
{
    std::error_code ec;
    // The link itself is looked at, so a dangling link is not Missing. Nor is a path whose status
    // cannot be read, for example for lack of permission: it goes on to the read below and is
    // Damaged if that fails.
    if (fs::symlink_status(path, ec).type() == fs::file_type::not_found) return {};
    std::optional<std::string> text = FileUtils::shared().getStringFromFile(path);
    std::optional<Entries> entries = text ? parse(*text) : std::nullopt;
    if (!entries) return { StoreFile::State::Damaged, {}, {} };
    return { StoreFile::State::Readable, std::move(*entries), std::move(*text) };
}

const char* keptText(const std::string& name)
{
    return name.empty() ? "(could not be moved aside)" : name.c_str();
}

} // namespace

UserDefault& UserDefault::shared()
{
    std::unique_ptr<UserDefault>& store = sharedStore();
    if (!store) store = std::make_unique<UserDefault>(FileUtils::shared().getWritablePath() + kFileName);
    return *store;
}

void UserDefault::purge()
{
    sharedStore().reset();
}

UserDefault::UserDefault(std::string filePath)
    : filePath_(std::move(filePath))
{
    std::error_code ec;
    // An absolute path keeps pointing at the same file if the working directory changes later.
    if (fs::path absolute = fs::absolute(filePath_, ec); !ec) filePath_ = absolute.string();
    load();
}

void UserDefault::load()
{
    StoreFile current = readStoreFile(filePath_);
    // With no main file the store starts empty, and the backup is not looked at.
    if (current.state == StoreFile::State::Missing) return;
    if (current.state == StoreFile::State::Readable) {
        entries_ = std::move(current.entries);
        return;
    }
    StoreFile backup = readStoreFile(getBackupFilePath());
    if (backup.state == StoreFile::State::Readable) {
        restoreFromBackup(std::move(backup.entries), backup.text);
    } else {
        startEmpty(backup.state == StoreFile::State::Damaged);
    }
}

void UserDefault::restoreFromBackup(Entries entries, const std::string& text)
{
    // The damaged file stays where it is until the backup's copy replaces it, so a
    // crash in between still finds something to restore from.
    const std::string kept = keepAside(filePath_, "bad", true);
    entries_ = std::move(entries);
    std::string error;
    // If the write fails, the restored entries live only in memory, and unsaved_ makes the next
    // flush() try again.
    unsaved_ = !writeFileAtomically(filePath_, text, error);
    log("UserDefault: %s is unreadable, restored from %s (damaged file kept as %s)", filePath_.c_str(),
        getBackupFilePath().c_str(), keptText(kept));
}

// unsaved_ stays false here, so the empty store writes no file until something is set.
void UserDefault::startEmpty(bool backupDamaged)
{
    const std::string kept = keepAside(filePath_, "bad", false);
    if (!backupDamaged) {
        log("UserDefault: %s is unreadable, %s %s", filePath_.c_str(),
            kept.empty() ? "could not move it aside" : "moved to", kept.c_str());
        return;
    }
    const std::string keptBackup = keepAside(getBackupFilePath(), "bad", false);
    log("UserDefault: %s and its backup are unreadable, starting empty (kept as %s and %s)",
        filePath_.c_str(), keptText(kept), keptText(keptBackup));
}

std::string UserDefault::getStringForKey(const std::string& key, const std::string& defaultValue) const
{
    const auto it = entries_.find(key);
    return it == entries_.end() ? defaultValue : it->second;
}

void UserDefault::setStringForKey(const std::string& key, const std::string& value)
{
    changed(key, value);
}

// Only a real change makes the next flush write.
void UserDefault::changed(const std::string& key, std::string value)
{
    // The value goes in as an lvalue, so it is still whole for the comparison and the move below.
    const auto [it, added] = entries_.try_emplace(key, value);
    if (!added) {
        if (it->second == value) return;
        it->second = std::move(value);
    }
    unsaved_ = true;
}

bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue) const
{
    const auto it = entries_.find(key);
    if (it == entries_.end()) return defaultValue;
    if (it->second == "true") return true;
    if (it->second == "false") return false;
    return defaultValue;
}

void UserDefault::setBoolForKey(const std::string& key, bool value)
{
    changed(key, value ? "true" : "false");
}

bool UserDefault::hasKey(const std::string& key) const
{
    return entries_.count(key) != 0;
}

void UserDefault::removeKey(const std::string& key)
{
    if (entries_.erase(key) > 0) unsaved_ = true;
}

bool UserDefault::flush()
{
    if (batchDepth_ > 0 || !unsaved_) return true;
    const std::string bytes = serialise(entries_);
    std::string error;
    // On failure unsaved_ stays set, so the next flush() writes again.
    if (!writeFileAtomically(filePath_, bytes, error)) {
        log("UserDefault: cannot write %s: %s", filePath_.c_str(), error.c_str());
        return false;
    }
    unsaved_ = false;
    // The save is committed; the backup only has to follow it.
    const std::string backup = getBackupFilePath();
    // The main file goes first, so while it is being replaced the backup still holds an earlier
    // save. A failure here leaves the result true, and the backup stays older until the next flush
    // with changes.
    if (!writeFileAtomically(backup, bytes, error))
        log("UserDefault: cannot write %s: %s", backup.c_str(), error.c_str());
    return true;
}

UserDefault::Batch::Batch(UserDefault& store)
    : store_(store)
{
    ++store_.batchDepth_;
}

UserDefault::Batch::~Batch()
{
    // With two nested batches the depth goes 2, 1, 0, and only the last step flushes. The result
    // cannot be returned from here; a failed write is logged and the changes stay unsaved.
    if (--store_.batchDepth_ == 0) store_.flush();
}

bool UserDefault::isXMLFileExist() const
{
    std::error_code ec;
    return fs::is_regular_file(filePath_, ec);
}

} // namespace sk
