#pragma once
// The daily login reward calendar of eight days: past days greyed, today highlighted with a
// turning shine. Its button closes it and calls the owner, which pays the day's coins.

#include "ui/dialogs/CallbackDialogLayer.h"

class LoginRewardDialogLayer : public CallbackDialogLayer {
public:
    static constexpr const char* kLayoutFile = "DailyRewardUi.json";
    static constexpr int kDays = 8;

    // `day` is the login count, 1 to 8; other values make creation fail.
    static sk::RefPtr<LoginRewardDialogLayer> create(
        BaseLayer* owner, int day, DialogCallback confirmSelector);
    bool init(BaseLayer* owner, int day, DialogCallback confirmSelector);

private:
    void showDay(sk::Widget& tile, int tileDay, int today);

    DialogCallback confirmSelector_;
};
