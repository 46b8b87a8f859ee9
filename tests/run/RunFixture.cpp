/*
 * Builds a playable level run for a test and takes it down again. A test writes its table with
 * writeLevel, may choose pets, and then calls startRun, which shows the scene and steps frames
 * until the role is active and collisions are scheduled. placeEnemy, placeItem and moveRole work
 * through the layer held in `run`, so they need a successful startRun first. The managers are
 * singletons that outlive a scene, so the destructor releases the run, ends the director and then
 * purges them, in that order.
 */
#include "tests/run/RunFixture.h"

#include "content/AchievementManager.h"
#include "content/LevelManager.h"
#include "content/LevelTables.h"
#include "content/PetManager.h"
#include "content/RoleManager.h"
#include "engine/io/FileUtils.h"
#include "engine/ui/Widget.h"
#include "online/kvAnalysis.h"
#include "online/kvDataVector.h"
#include "persistence/GameManager.h"
#include "persistence/UserDefaultEncrypt.h"

#include <filesystem>
#include <fstream>

namespace {

void dropManagers()
{
    LevelManager::purgeLevelManager();
    RoleManager::purgeRoleManager();
    PetManager::purgePetManager();
    AchievementManager::purgeAchievementManager();
    GameManager::sharedGameManager()->purgeGameManager();
    kvAnalysis::purgekvAnalysis();
    kvDataVector::purgekvDataVector();
    UserDefaultEncrypt::purgeSharedUserDefault();
}

} // namespace

// A row has 22 columns: distance, speed, five codes, then three values per lane. With hp 7 an
// enemy lane adds ",0,7,0" and a barrier or item lane ",0,0,0", so the columns of later lanes keep
// their places.
std::string row(int distance, int speed, std::array<int, 5> lanes, int hp)
{
    std::string text = std::to_string(distance) + "," + std::to_string(speed);
    for (int code : lanes)
        text += "," + std::to_string(code);
    for (int code : lanes) {
        // The enemy codes form two separate ranges, both with inclusive ends.
        const bool enemy = (code >= ENEMY_NORMAL_1 && code <= ENEMY_BOSS_6)
            || (code >= ENEMY_NORMAL_6 && code <= ENEMY_BOSS_9);
        text += enemy ? ",0," + std::to_string(hp) + ",0" : ",0,0,0";
    }
    return text + "\n";
}

RunTest::RunTest()
{
    sk::FileUtils::shared().addSearchPath(harness.dataDir() + "/res", true);
    choosePets(PET_NONE, 0);
}

RunTest::~RunTest()
{
    run = nullptr;
    sk::Director::shared().end();
    dropManagers();
}

void RunTest::writeLevel(int level, const std::string& rows) const
{
    const std::filesystem::path dir = std::filesystem::path(harness.dataDir()) / "res" / "config";
    std::filesystem::create_directories(dir);
    // Levels count from 1 and the name table from 0. Opening the stream truncates, so a second
    // call for the same level replaces its table.
    std::ofstream(dir / std::string(LEVEL_MD5[level - 1])) << rows;
}

void RunTest::choosePets(PetType left, int leftLevel, PetType right, int rightLevel) const
{
    PetManager* pets = PetManager::sharedPetManager();
    pets->setLeftPetType(left);
    pets->setRightPetType(right);
    // Levels only go up, one upgrade at a time; a pet already at or above the wanted level is left
    // as it is.
    for (auto [type, level] : { std::pair { left, leftLevel }, std::pair { right, rightLevel } })
        for (int l = pets->getPetLevel(type); type != PET_NONE && l < level; ++l)
            pets->upgradePetLevel(type);
}

GameLayer* RunTest::startRun(int level, RoleType role)
{
    LevelManager::sharedLevelManager()->setCurrentLevel(level);
    RoleManager::sharedRoleManager()->setCurrentRoleType(role);
    auto scene = GameLayer::createScene();
    if (!scene) return nullptr;
    harness.director().runWithScene(scene);
    run.reset(shownRun());
    // On a timeout the caller gets null, though `run` still holds the layer.
    if (!harness.runUntil(
            [this] { return run->getRole()->isActive() && run->isScheduled("collisionDetection"); }))
        return nullptr;
    return run.get();
}

GameLayer* RunTest::shownRun() const
{
    sk::Scene* scene = harness.runningScene();
    return scene ? dynamic_cast<GameLayer*>(scene->getChildByTag(GameLayer::kTag)) : nullptr;
}

Enemy* RunTest::placeEnemy(sk::Vec2 at, int type, int hp, int speed) const
{
    EnemyProperty property;
    property.enemyType = type;
    property.hp = hp;
    property.speed = speed;
    property.isHPVisible = false;
    // The new enemy is appended, so the old size is its index; a list that has not grown means
    // nothing was placed.
    const size_t before = run->getEnemyList().size();
    run->setEnemy(property, at);
    if (run->getEnemyList().size() == before) return nullptr;
    Enemy* enemy = run->getEnemyList()[before];
    enemy->setPosition(at); // a rush enemy would start higher up
    return enemy;
}

BarrierItem* RunTest::placeItem(sk::Vec2 at, int type) const
{
    const size_t before = run->getItems().size();
    run->setItemBarrier(type, at);
    return run->getItems().size() == before ? nullptr : run->getItems()[before];
}

void RunTest::moveRole(sk::Vec2 at) const
{
    // An action still running would overwrite the position on a later frame.
    run->getRole()->stopAllActions();
    run->getRole()->setPosition(at);
}

bool RunTest::effectPlayed(const std::string& file) const
{
    for (const sk::AudioEvent& event : harness.audio().events())
        if (event.kind == sk::AudioEvent::Kind::PlayEffect && event.path == file) return true;
    return false;
}

std::string RunTest::lastEffect() const
{
    const auto& events = harness.audio().events();
    for (auto it = events.rbegin(); it != events.rend(); ++it)
        if (it->kind == sk::AudioEvent::Kind::PlayEffect) return it->path;
    return {};
}

bool RunTest::tapWidget(const std::string& name)
{
    sk::Widget* widget = harness.findByName<sk::Widget>(name);
    if (!widget) return false;
    // The finger lands on the widget's anchor point. True means the widget was found, not that it
    // reacted.
    harness.tap(widget->convertToWorldSpaceAR({ 0, 0 }));
    return true;
}
