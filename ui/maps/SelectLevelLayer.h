#pragma once
// The first level-select map (levels 1 to 30): besides what every map does, the map's pet and
// boom rewards, the end button to the endless run, the first guide, and the gate to the second
// map, which offers, runs and shows the download of its level pack.

#include "online/DownloadManager.h"
#include "ui/maps/DownloadPanel.h"
#include "ui/maps/LevelMapLayer.h"

class SelectLevelLayer : public LevelMapLayer, public DownloadManagerDelegateProtocol {
public:
    static sk::RefPtr<SelectLevelLayer> create();
    SelectLevelLayer();
    bool init() override;
    void onExit() override;

    void onError(AssetsManager320::ErrorCode code) override;
    void onProgress(int percent) override;
    void onSuccess() override;

    // The confirm action of the download offers.
    void startDownloading();
    void setDownloadProgress(int percent) { downloadPanel_.setProgress(percent); }
    bool isNextMapRequested() const { return nextMapRequested; }

protected:
    void enterMap(bool loginRewardShown) override;

private:
    void button_next_touchEvent();
    void button_end_touchEvent();
    // The pet-reward guide of a fresh profile; true when shown.
    bool showSelectLevelGuide();
    void offerDownload(float delay);
    void showDownloadMessage(const char* key, std::function<void()> confirm);

    DownloadPanel downloadPanel_;
    bool nextMapRequested = false;
    bool downloadDelegate_ = false; // this map was made the download listener
};
