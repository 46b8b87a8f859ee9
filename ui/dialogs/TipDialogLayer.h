#pragma once
// The guide overlay: darkens the screen except for a transparent spotlight, shows a tip
// text and reacts only to touches inside the spotlight. It takes every touch first and
// swallows it, so the screen below sees none; a touch inside the spotlight runs the
// overlay's actions (which press whatever the spotlight shows) and closes it. Its owner is the
// screen or dialog it lies over.

#include "engine/scene/DrawNode.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Layer.h"
#include "engine/scene/RenderTexture.h"

#include <functional>
#include <string>

class TipDialogLayer : public sk::Layer {
public:
    using Action = std::function<void()>;

    static constexpr int kTouchPriority = -129;
    static constexpr int kZOrder = 100;

    // One action for any touch inside the spotlight.
    static sk::RefPtr<TipDialogLayer> create(sk::Layer* owner, Action action);
    // The left action for the spotlight's left half, the right action for the rest.
    static sk::RefPtr<TipDialogLayer> create(sk::Layer* owner, Action leftAction, Action rightAction);

    // A horizontal band from `from` to `to` (from left of to) with round ends.
    virtual void setBlackBgWithSegmentTransparentArea(sk::Vec2 from, sk::Vec2 to, float halfWidth);
    virtual void setBlackBgWithCircleTransparentArea(sk::Vec2 centre, float radius);
    virtual void setTipLabelContent(const std::string& text, sk::Vec2 position);
    virtual void setTipLabelVisible();
    virtual void DoModal();
    virtual void HideModal();
    virtual bool init(sk::Layer* owner, Action anyAction, Action leftAction, Action rightAction);

    bool onTouchBegan(sk::Touch* touch) override;

    sk::RenderTexture* getRenderTexture() const { return renderTexture_; }
    sk::LabelTTF* getTipLabel() const { return tipLabel_; }

private:
    // Paints the dark veil and cuts the draw node's shapes out of it.
    void renderVeil();

    sk::WeakRef<sk::Layer> owner_; // the screen or dialog the guide lies over
    bool ownerKeypadWasEnabled_ = true;
    sk::RefPtr<sk::DrawNode> holeShape_; // drawn into the render texture only
    sk::RenderTexture* renderTexture_ = nullptr; // child
    sk::LabelTTF* tipLabel_ = nullptr; // child
    sk::Rect spotlight_;
    Action anyAction_;
    Action leftAction_;
    Action rightAction_;
};
