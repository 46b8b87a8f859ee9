#pragma once
// One finger on the screen, in design points. The same object is handed to
// handlers from began to ended/cancelled.

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace sk {

class Touch : public Ref {
public:
    Touch(int id, Vec2 location)
        : id_(id)
        , location_(location)
        , previous_(location)
        , start_(location)
    {
    }

    int getID() const { return id_; }
    Vec2 getLocation() const { return location_; }
    Vec2 getPreviousLocation() const { return previous_; }
    Vec2 getStartLocation() const { return start_; }
    Vec2 getDelta() const { return location_ - previous_; }

    void moveTo(Vec2 location)
    {
        previous_ = location_;
        location_ = location;
    }

private:
    int id_;
    Vec2 location_;
    Vec2 previous_;
    Vec2 start_;
};

} // namespace sk
