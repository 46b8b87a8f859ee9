// The two item buttons' shared part: spending the profile's item, its count on
// the screen, the use report, and the boom's explosions.

#include "game/run/PlayField.h"

#include "game/run/RunActions.h"
#include "online/kvAnalysis.h"
#include "persistence/GameManager.h"

namespace {

enum AnalyticsItem { ANALYTICS_INVINCIBLE = 1, ANALYTICS_BOOM = 2 };

void reportItemUse(int item, int level, const char* screen)
{
    kvAnalysis::sharedkvAnalysis()->items_info_push(item, 1, -1, level, screen, kvAnalysis::getTime_stamp());
}

} // namespace

// Does nothing when the profile holds none. The button's count is read back from the profile after
// the deduction, so the screen shows what is stored.
void PlayField::useInvincibleItem(int level, const char* screen)
{
    GameManager* profile = GameManager::sharedGameManager();
    if (profile->getItemInvincibleCount() < 1) return;
    roleStartInvincible();
    profile->setItemInvincibleCount(profile->getItemInvincibleCount() - 1);
    setInvincibleItemCount(profile->getItemInvincibleCount());
    reportItemUse(ANALYTICS_INVINCIBLE, level, screen);
}

// Follows the same order as useInvincibleItem: the effect first, then the deduction, the button's
// count and the report. An empty stock returns before any explosion or kill.
void PlayField::useBoomItem(int level, const char* screen)
{
    GameManager* profile = GameManager::sharedGameManager();
    if (profile->getItemBoomCount() < 1) return;
    runBoomShow();
    killAllEnemies();
    playEffect("music/boomExplosion.mp3");
    profile->setItemBoomCount(profile->getItemBoomCount() - 1);
    setBoomItemCount(profile->getItemBoomCount());
    reportItemUse(ANALYTICS_BOOM, level, screen);
}

// Each entry is one burst of that many explosions shown together, with 0.1 seconds between bursts:
// { 3, 5 } shows three at once and five more a tenth of a second later.
sk::RefPtr<sk::Sequence> PlayField::boomShow(std::span<const int> bursts)
{
    std::vector<sk::RefPtr<sk::FiniteTimeAction>> steps;
    for (size_t i = 0; i < bursts.size(); ++i) {
        if (i > 0) steps.push_back(run::delay(0.1f));
        const int count = bursts[i];
        // `count` is captured by value because the span's numbers may be gone when the step runs.
        // `this` is captured raw, so the field must outlive the running sequence.
        steps.push_back(run::call([this, count] {
            for (int n = 0; n < count; ++n)
                showBoomExplosion();
        }));
    }
    return sk::Sequence::create(std::move(steps));
}
