#include "tests/content/ContentEnvironment.h"

#include "content/AchievementManager.h"
#include "content/LevelManager.h"
#include "content/PetManager.h"
#include "content/RoleManager.h"
#include "engine/io/FileUtils.h"
#include "engine/io/UserDefault.h"
#include "persistence/GameManager.h"
#include "persistence/SaveKey.h"
#include "persistence/UserDefaultEncrypt.h"
#include "platform/JavaCall.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>

namespace {

// Kept outside the phone object, which is handed over to JavaCall; SetUp clears it so that calls
// do not carry over between tests.
std::vector<PlatformCall> recordedCalls;

// The phone: a device id, and every int-argument call recorded; everything else is missing.
class RecordingPhone : public JavaCall {
public:
    std::optional<JavaValue> callStatic(const JavaMethod& method, const JavaValue& argument) override
    {
        // Answered before the argument is looked at, so requests for the id are not recorded.
        if (method.name == "getDeviceID") return JavaValue { std::string(contentTestDeviceID) };
        if (const int* n = std::get_if<int>(&argument)) {
            recordedCalls.push_back({ method.name, *n });
            return JavaValue {};
        }
        return std::nullopt;
    }
};

void dropSingletons()
{
    // Goes from the managers down to the stores, so a user of a store is dropped before the store
    // itself.
    LevelManager::purgeLevelManager();
    RoleManager::purgeRoleManager();
    PetManager::purgePetManager();
    AchievementManager::purgeAchievementManager();
    GameManager::sharedGameManager()->purgeGameManager();
    UserDefaultEncrypt::purgeSharedUserDefault();
    sk::UserDefault::purge();
}

} // namespace

void ContentEnvironment::SetUp()
{
    recordedCalls.clear();
    JavaCall::install(std::make_unique<RecordingPhone>());
    dataDir = std::make_unique<sk::test::TempDataDir>();
    std::filesystem::create_directories(dataDir->path() + "res");
    sk::FileUtils::shared().setSearchPaths({ dataDir->path() + "res" });
}

void ContentEnvironment::TearDown()
{
    // The singletons go first, while the folder and the phone they may still use exist.
    dropSingletons();
    dataDir.reset();
    JavaCall::install(nullptr);
}

void ContentEnvironment::writeResource(const std::string& name, const std::string& text) const
{
    dataDir->writeFile("res/" + name, text);
}

void ContentEnvironment::restart() const
{
    dropSingletons();
}

void ContentEnvironment::wipeSave() const
{
    dropSingletons();
    // Asking for the path creates the store again, so it is purged a second time before its file
    // is removed. A file that does not exist is no error here.
    const std::string storeFile = sk::UserDefault::shared().getXMLFilePath();
    sk::UserDefault::purge();
    std::filesystem::remove(storeFile);
}

void ContentEnvironment::storeInt(const std::string& suffix, int value) const
{
    UserDefaultEncrypt::sharedUserDefault()->setIntegerForKey(saveKey(contentTestDeviceID, suffix), value);
    // Written out at once, so the value survives a restart().
    UserDefaultEncrypt::sharedUserDefault()->flush();
}

int ContentEnvironment::storedInt(const std::string& suffix, int fallback) const
{
    return UserDefaultEncrypt::sharedUserDefault()->getIntegerForKey(
        saveKey(contentTestDeviceID, suffix), fallback);
}

bool ContentEnvironment::storedBool(const std::string& suffix) const
{
    return UserDefaultEncrypt::sharedUserDefault()->getBoolForKey(
        saveKey(contentTestDeviceID, suffix), false);
}

const std::vector<PlatformCall>& ContentEnvironment::platformCalls() const
{
    return recordedCalls;
}

void ContentEnvironment::clearPlatformCalls() const
{
    recordedCalls.clear();
}

std::string testName(const std::string& description)
{
    std::string name;
    // GoogleTest accepts only letters, digits and underscores in parameter names: "a b-1" becomes
    // "a_b_1". The cast is needed because isalnum is undefined for negative char values.
    for (char c : description)
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}
