#pragma once
// The level-pack download panel of the first map: a progress bar and its percent label inside
// "Panel_download". Disabled (hidden, untouchable) until a download is shown.

#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "online/AssetsManager320.h"

class DownloadPanel {
public:
    // Finds the panel's parts below `map`; a missing part is skipped.
    void bind(sk::Widget* map);
    // Enabled, at 0 %, fading in over 0.5 s.
    void show();
    void hide();
    // 0 to 100 sets the bar and "%d%%"; other values are ignored.
    void setProgress(int percent);
    bool isShown() const { return panel_ && panel_->isEnabled(); }

    // The translation key of the message for a download error.
    static const char* errorKey(AssetsManager320::ErrorCode code);

private:
    sk::Widget* panel_ = nullptr; // parts of the map's layout
    sk::ProgressBar* bar_ = nullptr;
    sk::Label* label_ = nullptr;
};
