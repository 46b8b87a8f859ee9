#pragma once
// A picture drawn at run time: clear it to a colour, draw nodes into it, and its
// sprite (a child, centred on the render texture's position) shows the result.
//
// It draws at once, through a renderer of its own aimed at the texture (the installed
// TextureDrawing: software in memory, or a GL framebuffer object), so it works the same
// with a window, headless, or with no renderer attached at all. The texture's lower-left
// pixel is design point (0, 0): a node lands where it would on screen.

#include "engine/render/Renderer.h"
#include "engine/scene/Sprite.h"

#include <memory>

namespace sk {

class RenderTexture : public Node {
public:
    // Null when the surface cannot be made.
    static RefPtr<RenderTexture> create(int width, int height);
    using Node::init;
    bool init(int width, int height);

    // Fills the whole texture with `color`, alpha included.
    void clear(Color4F color);
    void clear(float r, float g, float b, float a) { clear(Color4F { r, g, b, a }); }
    // Draws `node` and its subtree into the texture with the node's parents'
    // transforms applied, as the scene would draw it (visibility, z order, blend modes).
    void drawNode(Node& node);

    Sprite* getSprite() const { return sprite_; }
    Texture2D* getTexture() const { return texture_; }
    // The texture pixel at column x, row y (top row 0); transparent black outside.
    Color4B pixelAt(int x, int y) const;

private:
    RefPtr<Texture2D> texture_; // before the renderer, which may draw into its pixels and goes first
    std::unique_ptr<Renderer> renderer_;
    RefPtr<Sprite> sprite_;
};

} // namespace sk
