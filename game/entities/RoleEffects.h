#pragma once
// The effect children the role shows for her states, added to `role` with the
// tags and z-orders of Role.h.

#include "engine/scene/Node.h"

namespace RoleEffects {

void addProtect(sk::Node& role);
void addRush(sk::Node& role);
void addInvincible(sk::Node& role);
void addMagnet(sk::Node& role);
// The flash of a fatal hit; it grows, fades and removes itself.
void addHit(sk::Node& role);

} // namespace RoleEffects
