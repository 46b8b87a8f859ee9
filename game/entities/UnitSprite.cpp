/*
 * Computes collision boxes from content size, anchor and position alone; scale and rotation do not
 * change them.
 */
#include "game/entities/UnitSprite.h"

sk::Rect UnitSprite::collideRect() const
{
    // For a 60 by 90 sprite this starts 10 and 15 in from the corner and measures 40 by 60.
    return boxPart(1.0f / 6, 1.0f / 6, 2.0f / 3, 2.0f / 3);
}

sk::Rect UnitSprite::boxPart(float dx, float dy, float width, float height) const
{
    const sk::Size& size = getContentSize();
    const sk::Vec2& anchor = getAnchorPoint();
    const sk::Vec2& position = getPosition();
    return { position.x - size.width * anchor.x + size.width * dx,
        position.y - size.height * anchor.y + size.height * dy, size.width * width, size.height * height };
}
