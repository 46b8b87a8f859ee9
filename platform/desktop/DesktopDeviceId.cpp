#include "platform/desktop/DesktopDeviceId.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <random>

namespace {

constexpr const char* kFileName = "desktop_device_id";

bool isIdText(const std::string& text)
{
    return !text.empty()
        && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isalnum(c) || c == '-'; });
}

std::string newId()
{
    std::random_device source;
    std::uniform_int_distribution<int> digit(0, 15);
    std::string id(32, '0');
    for (char& c : id)
        c = "0123456789abcdef"[digit(source)];
    return id;
}

// Written beside the final name and renamed over it, so a crash never leaves half an id.
void store(const std::filesystem::path& file, const std::string& id)
{
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    const auto temporary = std::filesystem::path(file).concat(".tmp");
    {
        std::ofstream out(temporary, std::ios::trunc);
        out << id << '\n';
        if (!out.flush()) return;
    }
    std::filesystem::rename(temporary, file, error);
}

} // namespace

std::string loadOrCreateDesktopDeviceId(const std::string& dataDir)
{
    const auto file = std::filesystem::path(dataDir) / kFileName;
    std::string id;
    if (std::ifstream in(file); in) std::getline(in, id);
    if (isIdText(id)) return id;
    id = newId();
    store(file, id);
    return id;
}
