#pragma once
// A design-area node that can take touches and the back key.
//
// Touch: a targeted handler registered while the layer is running and touch is
// enabled (priority 0 and swallowing unless set otherwise; subclasses may
// override registerWithTouchDispatcher). Back key: keyBackClicked() while the
// layer is running and its back key is enabled. A layer registers before its
// children enter, so a nested layer sees touches of equal priority first.

#include "engine/input/KeypadDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Node.h"

namespace sk {

class Layer : public Node, public TouchDelegate, public KeypadDelegate {
public:
    static RefPtr<Layer> create();
    Layer();
    ~Layer() override;
    bool init() override;

    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    void setTouchPriority(int priority);
    int getTouchPriority() const { return touchPriority_; }
    void setSwallowsTouches(bool swallows);
    bool isSwallowsTouches() const { return swallowsTouches_; }
    virtual void registerWithTouchDispatcher();

    void setKeypadEnabled(bool enabled);
    bool isKeypadEnabled() const { return keypadEnabled_; }

    void onEnter() override;
    void onExit() override;

private:
    void refreshTouchRegistration();
    void refreshKeypadRegistration();

    RefPtr<TouchDispatcher> touchDispatcher_;
    RefPtr<KeypadDispatcher> keypadDispatcher_;
    bool touchEnabled_ = false;
    int touchPriority_ = 0;
    bool swallowsTouches_ = true;
    bool keypadEnabled_ = false;
};

} // namespace sk
