#pragma once
// Actions that change a node over a duration. "To" actions end on the given
// value, "By" actions on the start value changed by the given amount; both land
// exactly on their end value.

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"

namespace sk {

class DelayTime : public ActionInterval {
public:
    static RefPtr<DelayTime> create(float duration);
    explicit DelayTime(float duration)
        : ActionInterval(duration)
    {
    }
};

class MoveTo : public ActionInterval {
public:
    static RefPtr<MoveTo> create(float duration, Vec2 position);
    MoveTo(float duration, Vec2 position)
        : ActionInterval(duration)
        , end_(position)
    {
    }
    void startWithTarget(Node* target) override;
    void update(float progress) override;
    // Lets a finished move be run again towards a new end (pooled objects reuse theirs).
    void setEndPosition(Vec2 position) { end_ = position; }

private:
    Vec2 start_;
    Vec2 end_;
};

// Relative: position changes made by others while it runs are kept, so it
// combines with code that moves the node each frame.
class MoveBy : public ActionInterval {
public:
    static RefPtr<MoveBy> create(float duration, Vec2 delta);
    MoveBy(float duration, Vec2 delta)
        : ActionInterval(duration)
        , delta_(delta)
    {
    }
    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    Vec2 delta_;
    Vec2 start_;
    Vec2 previous_;
};

class ScaleTo : public ActionInterval {
public:
    static RefPtr<ScaleTo> create(float duration, float scale) { return create(duration, scale, scale); }
    static RefPtr<ScaleTo> create(float duration, float scaleX, float scaleY);
    ScaleTo(float duration, float sx, float sy)
        : ActionInterval(duration)
        , endX_(sx)
        , endY_(sy)
    {
    }
    void startWithTarget(Node* target) override;
    void update(float progress) override;

protected:
    float startX_ = 1, startY_ = 1;
    float endX_, endY_;
};

// Multiplies the start scale.
class ScaleBy : public ScaleTo {
public:
    static RefPtr<ScaleBy> create(float duration, float factor) { return create(duration, factor, factor); }
    static RefPtr<ScaleBy> create(float duration, float factorX, float factorY);
    ScaleBy(float duration, float fx, float fy)
        : ScaleTo(duration, fx, fy)
        , factorX_(fx)
        , factorY_(fy)
    {
    }
    void startWithTarget(Node* target) override;

private:
    float factorX_, factorY_;
};

class RotateBy : public ActionInterval {
public:
    static RefPtr<RotateBy> create(float duration, float degrees);
    RotateBy(float duration, float degrees)
        : ActionInterval(duration)
        , amount_(degrees)
    {
    }
    void startWithTarget(Node* target) override;
    void update(float progress) override;

protected:
    float amount_;
    float start_ = 0;
    float end_ = 0;
};

// Turns the shorter way round and ends on exactly the given angle.
class RotateTo : public RotateBy {
public:
    static RefPtr<RotateTo> create(float duration, float degrees);
    RotateTo(float duration, float degrees)
        : RotateBy(duration, degrees)
    {
    }
    void startWithTarget(Node* target) override;
};

class FadeTo : public ActionInterval {
public:
    static RefPtr<FadeTo> create(float duration, uint8_t opacity);
    FadeTo(float duration, uint8_t opacity)
        : ActionInterval(duration)
        , end_(opacity)
    {
    }
    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    uint8_t start_ = 255;
    uint8_t end_;
};

// Fade to full opacity and to none.
class FadeIn : public FadeTo {
public:
    static RefPtr<FadeIn> create(float duration);
    explicit FadeIn(float duration)
        : FadeTo(duration, 255)
    {
    }
};

class FadeOut : public FadeTo {
public:
    static RefPtr<FadeOut> create(float duration);
    explicit FadeOut(float duration)
        : FadeTo(duration, 0)
    {
    }
};

class TintTo : public ActionInterval {
public:
    static RefPtr<TintTo> create(float duration, uint8_t r, uint8_t g, uint8_t b);
    TintTo(float duration, Color3B color)
        : ActionInterval(duration)
        , end_(color)
    {
    }
    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    Color3B start_;
    Color3B end_;
};

// Hides then shows the node `times` times; ends with the visibility it had.
class Blink : public ActionInterval {
public:
    static RefPtr<Blink> create(float duration, unsigned times);
    Blink(float duration, unsigned times)
        : ActionInterval(duration)
        , times_(times)
    {
    }
    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    unsigned times_;
    bool originalVisible_ = true;
};

// Cubic Bezier path: from the start through two control points to the end.
struct BezierConfig {
    Vec2 controlPoint1;
    Vec2 controlPoint2;
    Vec2 endPosition;
};

// Points relative to the start position.
class BezierBy : public ActionInterval {
public:
    static RefPtr<BezierBy> create(float duration, const BezierConfig& config);
    BezierBy(float duration, const BezierConfig& config, bool absolute = false)
        : ActionInterval(duration)
        , config_(config)
        , absolute_(absolute)
    {
    }
    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    BezierConfig config_;
    bool absolute_;
    Vec2 points_[4];
};

// Points in the parent's space.
class BezierTo : public BezierBy {
public:
    static RefPtr<BezierTo> create(float duration, const BezierConfig& config);
    BezierTo(float duration, const BezierConfig& config)
        : BezierBy(duration, config, true)
    {
    }
};

} // namespace sk
