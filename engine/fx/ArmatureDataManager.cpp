#include "engine/fx/ArmatureDataManager.h"

#include "engine/base/Log.h"
#include "engine/fx/detail/ArmatureFileReader.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/SpriteFrameCache.h"

#include <optional>

namespace sk {

namespace {

bool endsWith(const std::string& text, const std::string& tail)
{
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

std::string folderOf(const std::string& file)
{
    const size_t slash = file.rfind('/');
    return slash == std::string::npos ? std::string() : file.substr(0, slash + 1);
}

std::optional<ArmatureFile> readArmatureFile(const std::string& path)
{
    const std::optional<std::string> text = FileUtils::shared().getStringFromFile(path);
    if (!text) {
        log("Armature: cannot read %s", path.c_str());
        return std::nullopt;
    }
    std::string error;
    Value tree;
    if (endsWith(path, ".xml")) {
        tree = armatureXmlTree(*text, error);
    } else if (endsWith(path, ".ExportJson") || endsWith(path, ".json")) {
        tree = armatureJsonTree(*text, error);
    } else {
        error = "unknown kind of file";
    }
    std::optional<ArmatureFile> file;
    if (error.empty()) file = buildArmatureFile(tree, error);
    if (!file) log("Armature: %s is malformed: %s", path.c_str(), error.c_str());
    return file;
}

} // namespace

ArmatureDataManager& ArmatureDataManager::shared()
{
    static ArmatureDataManager instance;
    return instance;
}

void ArmatureDataManager::purge()
{
    shared().armatures_.clear();
    shared().files_.clear();
}

bool ArmatureDataManager::addArmatureFileInfo(
    const std::string& /*imagePath*/, const std::string& plistPath, const std::string& configFilePath)
{
    return load(configFilePath, { plistPath });
}

bool ArmatureDataManager::addArmatureFileInfo(const std::string& configFilePath)
{
    return load(configFilePath, {});
}

bool ArmatureDataManager::load(const std::string& configFilePath, std::vector<std::string> sheets)
{
    if (files_.count(configFilePath)) return true;
    std::optional<ArmatureFile> file = readArmatureFile(configFilePath);
    if (!file) return false;
    for (const std::string& sheet : file->sheets)
        sheets.push_back(folderOf(configFilePath) + sheet);
    for (const std::string& sheet : sheets) {
        if (!SpriteFrameCache::shared().addSpriteFramesWithFile(sheet)) return false; // the cache has logged
    }
    std::vector<std::string>& names = files_[configFilePath];
    for (ArmatureData& armature : file->armatures) {
        names.push_back(armature.name);
        armatures_[names.back()] = std::make_shared<const ArmatureData>(std::move(armature));
    }
    return true;
}

void ArmatureDataManager::removeArmatureFileInfo(const std::string& configFilePath)
{
    const auto it = files_.find(configFilePath);
    if (it == files_.end()) return;
    for (const std::string& name : it->second)
        armatures_.erase(name);
    files_.erase(it);
}

std::shared_ptr<const ArmatureData> ArmatureDataManager::getArmatureData(const std::string& name) const
{
    const auto it = armatures_.find(name);
    return it == armatures_.end() ? nullptr : it->second;
}

} // namespace sk
