/*
 * Turns the state of a running scene into named text fields that can be compared between runs.
 * gameStateFields() writes the fields common to all scenes, then looks up the level run and the
 * boss battle by tag and adds the same block of play-field values for each one found. Entity lists
 * shrink to a count and a hash taken in list order, so the order of a list matters as well as its
 * contents.
 */
#include "game/run/StateChecksum.h"

#include "engine/base/Random.h"
#include "game/boss/GameBossDialogLayer.h"
#include "game/run/GameLayer.h"
#include "persistence/GameManager.h"

#include <cxxabi.h>

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <typeinfo>

namespace {

// FNV-1a over the raw bytes of the values fed to it.
class Fnv {
public:
    // Hashes the bytes as they lie in memory, so a type with padding does not belong here, and
    // 0.0f and -0.0f give different hashes. Points take the overload below, which feeds their
    // coordinates one by one.
    template <class T> void add(const T& value)
    {
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        for (unsigned char b : bytes)
            hash_ = (hash_ ^ b) * 0x100000001b3ull;
    }
    void add(sk::Vec2 point)
    {
        add(point.x);
        add(point.y);
    }
    uint64_t value() const { return hash_; }

private:
    uint64_t hash_ = 0xcbf29ce484222325ull;
};

std::string number(float value)
{
    char text[32];
    // Without a precision, to_chars writes the shortest text that reads back as the same float:
    // 0.1f becomes "0.1", and two different finite values never share a text.
    const auto end = std::to_chars(text, text + sizeof(text), value).ptr;
    return { text, end };
}

std::string counted(size_t count, const Fnv& hash)
{
    // A 64-bit count needs at most 20 digits; with the colon, 16 hex digits and the terminator
    // that makes 38 characters.
    char text[48];
    std::snprintf(text, sizeof(text), "%zu:%016llx", count, static_cast<unsigned long long>(hash.value()));
    return text;
}

std::string className(const sk::Node& node)
{
    const char* mangled = typeid(node).name();
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence std::free as the deleter. If it
    // fails, the mangled name is returned.
    std::unique_ptr<char, void (*)(void*)> plain(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && plain ? plain.get() : mangled;
}

// The game's own layers on the scene (the screen, then its dialogs), leaving out
// the engine's filler bars and helpers such as the pilot.
std::vector<std::string> screenLayers(const sk::Scene& scene)
{
    std::vector<std::string> names;
    for (const auto& child : scene.getChildren()) {
        if (!dynamic_cast<const sk::Layer*>(child.get())) continue;
        std::string name = className(*child);
        // Searching backwards from position 0 tests only the start of the name, so "sk::" further
        // inside it does not count.
        if (name.rfind("sk::", 0) != 0) names.push_back(std::move(name));
    }
    return names;
}

// Null slots are neither counted nor hashed, so the lists a, null, b and a, b give the same text.
// The function passed in supplies the last hashed number: hit points for enemies, but the type for
// items and shots.
template <class T> std::string entities(const EntityList<T>& list, int (*hp)(const T&))
{
    Fnv hash;
    size_t count = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        const T* entity = list[i];
        if (!entity) continue;
        ++count;
        hash.add(entity->getPosition());
        hash.add(entity->isActive());
        hash.add(hp(*entity));
    }
    return counted(count, hash);
}

int enemyHp(const Enemy& enemy)
{
    return enemy.getCurrentHP();
}

int itemType(const BarrierItem& item)
{
    return item.getBarrierItemProperty().barrierItemType;
}

int shotType(const Bullet& shot)
{
    return shot.getBulletProperty().bulletType;
}

std::string roleState(const Role* role)
{
    if (!role) return "none";
    const sk::Vec2 at = role->getPosition();
    std::string flags;
    // The order of this list fixes the text: a role that is active and shooting and nothing else
    // reads "1100000".
    for (const bool on : { role->isActive(), role->isShooting(), role->isPowering(), role->isRushing(),
             role->isProtecting(), role->isInvincible(), role->isMagnetizing() })
        flags += on ? '1' : '0';
    return number(at.x) + "," + number(at.y) + "," + flags + ","
        + std::to_string(role->getRoleTouchedState());
}

// The prefix keeps the keys apart when a run and a battle are on the same scene, as in "score" and
// "battle-score".
void addPlayField(StateFields& fields, const std::string& prefix, const PlayField& field)
{
    fields.emplace_back(prefix + "role", roleState(field.getRole()));
    fields.emplace_back(prefix + "score", std::to_string(field.getCurrentScore()));
    fields.emplace_back(prefix + "coins", std::to_string(field.getCurrentCoinCount()));
    fields.emplace_back(prefix + "distance", number(field.getCurrentDistance()));
    fields.emplace_back(prefix + "kills", std::to_string(field.getKillCount()));
    fields.emplace_back(prefix + "enemies", entities(field.getEnemyList(), enemyHp));
    fields.emplace_back(prefix + "items", entities(field.getItems(), itemType));
    fields.emplace_back(prefix + "role-shots", entities(field.getRoleBullets(), shotType));
    fields.emplace_back(prefix + "pet-shots", entities(field.getPetBullets(), shotType));
}

} // namespace

std::string runningScreenName(const sk::Scene* running)
{
    if (!running) return "";
    const std::vector<std::string> layers = screenLayers(*running);
    return layers.empty() ? "" : layers.front();
}

StateFields gameStateFields(const sk::Scene* running)
{
    StateFields fields;
    if (!running) return fields;
    std::string screen;
    for (const std::string& name : screenLayers(*running))
        screen += (screen.empty() ? "" : "+") + name;
    fields.emplace_back("screen", screen);
    fields.emplace_back("draws", std::to_string(sk::GameRandom::drawCount()));
    fields.emplace_back("purse", std::to_string(GameManager::sharedGameManager()->getCoinCount()));
    // The cast gives null both when no child has the tag and when the child is of another class;
    // either way the run's fields are left out.
    if (const auto* run = dynamic_cast<const GameLayer*>(running->getChildByTag(GameLayer::kTag))) {
        addPlayField(fields, "", *run);
        std::string clocks;
        for (const float left : run->getPowerUpTimesLeft())
            clocks += (clocks.empty() ? "" : ",") + number(left);
        fields.emplace_back("power-ups", clocks);
        fields.emplace_back("deaths", std::to_string(run->getDeathCount()));
    }
    if (const auto* battle
        = dynamic_cast<const GameBossDialogLayer*>(running->getChildByTag(GameBossDialogLayer::kTag))) {
        addPlayField(fields, "battle-", *battle);
        fields.emplace_back("battle-enemy-shots", entities(battle->getEnemyBullets(), shotType));
        const Enemy* boss = battle->getBoss();
        fields.emplace_back("boss",
            boss ? number(boss->getPosition().x) + "," + number(boss->getPosition().y) + ","
                    + std::to_string(boss->getCurrentHP())
                 : "none");
    }
    return fields;
}
