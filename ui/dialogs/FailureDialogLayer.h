#pragma once
// The dialog of a lost run: the run's figures and a random tip picture; its buttons hand back
// to the owner: back to the map, or play the level again.

#include "ui/dialogs/CallbackDialogLayer.h"

class FailureDialogLayer : public CallbackDialogLayer {
public:
    static constexpr const char* kLayoutFile = "FailureDialogUi.json";

    static sk::RefPtr<FailureDialogLayer> create(BaseLayer* owner, int score, int distance, int coins,
        DialogCallback menuSelector, DialogCallback restartSelector);
    bool init(BaseLayer* owner, int score, int distance, int coins, DialogCallback menuSelector,
        DialogCallback restartSelector);

private:
    DialogCallback menuSelector_;
    DialogCallback restartSelector_;
};
