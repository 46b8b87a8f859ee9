#include "engine/render/Renderer.h"

#include "engine/scene/Node.h"

namespace sk {

void Renderer::drawFrame(Node& root, const AffineTransform& rootToFrame)
{
    beginFrame();
    clear({ 0, 0, 0, 255 });
    root.visit(*this, rootToFrame);
    endFrame();
}

} // namespace sk
