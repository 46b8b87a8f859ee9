/*
 * Ties a map's buttons to the download that unlocks the next map. A press on the next button, or
 * an offer made on entry, leads through a confirm dialog to startDownloading, which shows the
 * panel and registers this map as the download listener. Progress then moves the panel, and
 * success either hides it or resumes the pending press. nextMapRequested remembers that press, and
 * downloadDelegate_ records that the listener must be cleared on exit.
 */
#include "ui/maps/SelectLevelLayer.h"

#include "content/LevelManager.h"
#include "content/LevelNumbers.h"
#include "content/PetManager.h"
#include "engine/actions/Actions.h"
#include "online/kvAnalysis.h"
#include "persistence/GameManager.h"
#include "ui/dialogs/MessageDialogs.h"
#include "ui/dialogs/TipDialogLayer.h"
#include "ui/maps/SelectLevelLayer2.h"

namespace {

constexpr int kEndOpensAt = 25;
constexpr int kDownloadOfferAbove = 24;
constexpr int kGuideLevel = 2;
const sk::Vec2 kGuideSpot { 407, 254 };
constexpr float kGuideRadius = 75;

DownloadManager& downloads()
{
    return *DownloadManager::sharedDownloadManager();
}

} // namespace

sk::RefPtr<SelectLevelLayer> SelectLevelLayer::create()
{
    return sk::createWithInit<SelectLevelLayer>();
}

SelectLevelLayer::SelectLevelLayer()
    : LevelMapLayer(firstMapDescription())
{
}

bool SelectLevelLayer::init()
{
    if (!LevelMapLayer::init()) return false;
    downloadPanel_.bind(scrollView_);
    onReleased(switchButton, [this] { button_next_touchEvent(); });
    sk::Widget* end = mapWidget("Button_end");
    onReleased(end, [this] { button_end_touchEvent(); });
    if (end) end->runAction(sk::RepeatForever::create(sk::RotateBy::create(1.0f, 360)));
    return true;
}

void SelectLevelLayer::enterMap(bool loginRewardShown)
{
    // The order of the tests matters: showSelectLevelGuide puts the guide up as a side effect, so
    // it runs only when no login reward was shown, and the offer comes only when the guide did
    // not. Level 24 gets no offer, level 25 does.
    if (!loginRewardShown && !showSelectLevelGuide()
        && LevelManager::sharedLevelManager()->getAvailableLevel() > kDownloadOfferAbove
        && !downloads().isDownloaded() && !downloads().getIsDownloading())
        offerDownload(0.5f);
    // A download may already be running when the map is entered; the map then shows its panel and
    // takes over as listener.
    if (downloads().getIsDownloading()) {
        downloadPanel_.show();
        downloads().setDelegate(this);
        downloadDelegate_ = true;
    }
}

void SelectLevelLayer::onExit()
{
    // Clears the listener only if this map set it, so that the download keeps no pointer to a map
    // that has left.
    if (downloadDelegate_) downloads().setDelegate(nullptr);
    downloadDelegate_ = false;
    LevelMapLayer::onExit();
}

bool SelectLevelLayer::showSelectLevelGuide()
{
    GameManager& profile = *GameManager::sharedGameManager();
    if (profile.isGotPetReward() || profile.isSelectLevelGuideDone()
        || PetManager::sharedPetManager()->isPetTypeGot(PET_LIGHT)
        || LevelManager::sharedLevelManager()->getAvailableLevel() != kGuideLevel)
        return false;
    const sk::RefPtr<TipDialogLayer> tip
        = TipDialogLayer::create(this, [this] { pressReward("Button_pet"); });
    if (!tip) return false;
    tip->setBlackBgWithCircleTransparentArea(kGuideSpot, kGuideRadius);
    tip->setTipLabelContent(profile.getString("selectLayerTip"), { 320, 600 });
    tip->DoModal();
    tip->setScale(5.0f);
    TipDialogLayer* shown = tip; // the action runs on the guide, so it ends with it
    // The guide shrinks from 5 times its size to 1 in 0.5 s, and the tip text appears only after
    // that.
    tip->runAction(sk::Sequence::create(
        { sk::ScaleTo::create(0.5f, 1.0f), sk::CallFunc::create([shown] { shown->setTipLabelVisible(); }) }));
    return true;
}

void SelectLevelLayer::offerDownload(float delay)
{
    scheduleOnce([this](float) { showDownloadMessage("needdownload", [this] { startDownloading(); }); },
        "downloadOffer", delay);
}

void SelectLevelLayer::showDownloadMessage(const char* key, std::function<void()> confirm)
{
    const std::string text = GameManager::sharedGameManager()->getString(key);
    if (const auto dialog = Normal2BtnTTFDialogLayer::create(this, text.c_str(), std::move(confirm), {}))
        dialog->DoModal();
}

void SelectLevelLayer::button_next_touchEvent()
{
    // Set before the download state is looked at, so that a download finishing later takes the
    // player on through onSuccess.
    nextMapRequested = true;
    if (downloads().isDownloaded())
        switchMap([] { return sk::RefPtr<LevelMapLayer>(SelectLevelLayer2::create()); });
    else if (!downloads().getIsDownloading())
        showDownloadMessage("needdownload", [this] { startDownloading(); });
    else
        showDownloadMessage("downloading", {});
}

void SelectLevelLayer::button_end_touchEvent()
{
    if (LevelManager::sharedLevelManager()->getAvailableLevel() < kEndOpensAt) {
        showMessage("notEndContent1", "notEndContent2", {});
        return;
    }
    enterLevel(levels::kEndlessLevel);
}

void SelectLevelLayer::startDownloading()
{
    if (!kvAnalysis::hasNetwork()) {
        showDownloadMessage("downloadnonet", {});
        return;
    }
    downloadPanel_.show();
    // The listener is set before download() starts, so that no early report is missed.
    downloads().setDelegate(this);
    downloadDelegate_ = true;
    downloads().download();
}

void SelectLevelLayer::onProgress(int percent)
{
    setDownloadProgress(percent);
}

void SelectLevelLayer::onSuccess()
{
    if (nextMapRequested)
        button_next_touchEvent();
    else
        downloadPanel_.hide();
}

void SelectLevelLayer::onError(AssetsManager320::ErrorCode code)
{
    showDownloadMessage(DownloadPanel::errorKey(code), {});
    downloadPanel_.hide();
}
