#pragma once
// What both level-select maps do: the scrolling map with a button per level and its stars,
// the marker on the newest playable level, the one-off reward buttons, the bonus gates, the bar
// of buttons to the other screens, the coin and star counters, the daily login reward, the
// achievement bubble and the zoom-through-white switch to the other map. A MapDescription says
// what differs between the maps; SelectLevelLayer and SelectLevelLayer2 add the rest.

#include "content/AchievementManager.h"
#include "engine/ui/BitmapLabel.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "ui/base/BaseDialogLayer.h"
#include "ui/base/BaseLayer.h"
#include "ui/maps/MapDescription.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

class LevelMapLayer : public BaseLayer, public AchievementDelegateProtocol {
public:
    static constexpr int kSwitchZOrder = 10000;

    bool init() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    // The back key and "Button_back": the home screen.
    void keyBackClicked() override;

    void onAchievementStepsUnlocked() override;
    void onAchievementStepsGotReward() override;

    // Stars and face of one level's button; levels of the other map and counts above 3 are ignored.
    void setLevelButtonStar(int level, int stars);
    // Puts the pointer, the level ring and the glow on `level`, or hides them off this map.
    void setCurrentLevelButton(int level);
    // The star label and the bonus gates.
    void setCurrentStarCount(int stars);
    // Other screens call back when they close; the coin check shows any change.
    void updateCurrentCoinCount_Callback() { }

    sk::ScrollView* getScrollView() const { return scrollView_; }

protected:
    explicit LevelMapLayer(MapDescription description);

    // Entry steps after the login reward offer (`loginRewardShown`) and the achievement delegate.
    virtual void enterMap(bool loginRewardShown) { }
    // Zooms this map into white, then opens the map `createNext` builds, which zooms out of white.
    void switchMap(std::function<sk::RefPtr<LevelMapLayer>()> createNext);
    // Stores `level` as the current one and opens the pre-game screen.
    void enterLevel(int level);
    // A message dialog of translated texts (`key2` may be empty); `confirm` may be empty.
    void showMessage(const std::string& key1, const std::string& key2, std::function<void()> confirm);
    // Runs `handler` after the click sound when a touch on `widget` ends; null widgets are skipped.
    void onReleased(sk::Widget* widget, std::function<void()> handler);
    // Runs the handler of the reward button `name`, click included, as a touch on it would.
    void pressReward(const std::string& name);
    // A widget inside the scroll view, or null.
    sk::Widget* mapWidget(const std::string& name) const;
    sk::Widget* layoutWidget(const std::string& name) const;

    const MapDescription description;
    sk::Widget* root = nullptr; // the layout, owned by the touch group
    sk::ScrollView* scrollView_ = nullptr;
    sk::Button* switchButton = nullptr;

private:
    void bindBarButtons();
    void bindLevelButtons();
    void bindRewards();
    void bindGates();
    void addLevelRing();
    void scrollToCurrentLevel(int available);
    void checkCoinCount();
    bool offerLoginReward();
    void rewardPressed(const MapReward& reward, sk::Widget* button);
    void gatePressed(const BonusGate& gate, bool askFirst);

    sk::Widget* bubble_ = nullptr;
    sk::BitmapLabel* starLabel_ = nullptr;
    sk::BitmapLabel* coinLabel_ = nullptr;
    sk::Widget* shine_ = nullptr;
    sk::Widget* pointer_ = nullptr;
    sk::Widget* levelRing_ = nullptr;
    std::vector<sk::Button*> levelButtons_;
    std::vector<sk::Button*> invincibleButtons_;
    std::vector<sk::Button*> coinButtons_;
    std::vector<sk::Button*> bonusButtons_;
    std::map<std::string, std::function<void()>> rewardHandlers_;
    sk::RefPtr<BaseDialogLayer> loginRewardDialog_; // built on entry, shown half a second later
    bool achievementDelegate_ = false; // this map was made the achievement listener
};
