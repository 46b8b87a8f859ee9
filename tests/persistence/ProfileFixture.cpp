/*
 * Runs a profile over a real store file and lets one test launch it several times. The phone stub
 * and the clock are installed first, because building a profile asks for the device id and the
 * time. The profile is built on first use and dropped before the stores beneath it. A relaunch
 * sets the clock between the two, so the new profile starts at the new time.
 */
#include "tests/persistence/ProfileFixture.h"

#include "engine/io/UserDefault.h"
#include "persistence/UserDefaultEncrypt.h"

std::optional<JavaValue> PhoneStub::callStatic(const JavaMethod& method, const JavaValue& argument)
{
    if (method.name == "getDeviceID") return deviceId;
    if (method.name == "incrementRoleLevelAchievements") {
        roleLevelIncrements.push_back(std::get<int>(argument));
        return JavaValue {};
    }
    return std::nullopt;
}

ProfileTest::ProfileTest()
{
    auto phone = std::make_unique<PhoneStub>();
    // The plain pointer stays usable for the tests until install(nullptr) in the destructor, since
    // install() takes over the object.
    phone_ = phone.get();
    JavaCall::install(std::move(phone));
    auto clock = std::make_unique<sk::FakeClock>(sk::TimeValue { kStart });
    clock_ = clock.get();
    sk::Clock::install(std::move(clock));
}

ProfileTest::~ProfileTest()
{
    shutDown();
    sk::Clock::install(nullptr);
    JavaCall::install(nullptr);
}

void ProfileTest::shutDown()
{
    // Only a profile that was built is purged: building one just to drop it would write the store.
    if (built_) GameManager::sharedGameManager()->purgeGameManager();
    built_ = false;
    UserDefaultEncrypt::purgeSharedUserDefault();
    sk::UserDefault::purge();
}

GameManager& ProfileTest::profile()
{
    built_ = true;
    return *GameManager::sharedGameManager();
}

GameManager& ProfileTest::relaunch(int64_t now)
{
    shutDown();
    clock_->set({ now });
    return profile();
}

std::string ProfileTest::raw(const std::string& storedKey)
{
    return sk::UserDefault::shared().getStringForKey(storedKey, "<absent>");
}
