/*
 * Finds nodes by name by walking the scene in drawing order. Both queries use the same list of
 * visible matches: one asks only whether it is empty, the other searches it from the end, where
 * the top-most node is.
 */
#include "desktop/SceneQuery.h"

#include "engine/ui/Widget.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace desktop {
namespace {

// Every visible node called `name`, in the order they are drawn (the last is on top).
std::vector<const sk::Node*> visibleNamed(const sk::Node& root, const std::string& name)
{
    std::vector<const sk::Node*> found;
    const std::function<void(const sk::Node&)> visit = [&](const sk::Node& node) {
        // Returning before the children are visited hides the whole subtree of an invisible node.
        if (!node.isVisible()) return;
        std::vector<const sk::Node*> children;
        for (const auto& child : node.getChildren())
            children.push_back(child.get());
        // The sort must be stable, so that children with equal z order keep their order in the
        // parent.
        std::stable_sort(children.begin(), children.end(),
            [](const sk::Node* a, const sk::Node* b) { return a->getZOrder() < b->getZOrder(); });
        auto child = children.begin();
        // Children with a negative z order are drawn behind their parent and so come before it. A
        // node with children A at -1 and B at 0 is visited as A, the node itself, B.
        for (; child != children.end() && (*child)->getZOrder() < 0; ++child)
            visit(**child);
        if (node.getName() == name) found.push_back(&node);
        for (; child != children.end(); ++child)
            visit(**child);
    };
    visit(root);
    return found;
}

bool acceptsTouches(const sk::Node& node)
{
    const auto* widget = dynamic_cast<const sk::Widget*>(&node);
    return !widget || (widget->isTouchEnabled() && widget->isEnabled());
}

sk::Vec2 centreOf(const sk::Node& node)
{
    const sk::Size& size = node.getContentSize();
    return node.convertToWorldSpace({ size.width / 2, size.height / 2 });
}

} // namespace

bool isNameVisible(const sk::Scene* scene, const std::string& name)
{
    return scene && !visibleNamed(*scene, name).empty();
}

std::optional<sk::Vec2> tapPoint(const sk::Scene* scene, const std::string& name)
{
    if (!scene) return std::nullopt;
    const std::vector<const sk::Node*> found = visibleNamed(*scene, name);
    if (found.empty()) return std::nullopt;
    const auto touchable
        = std::find_if(found.rbegin(), found.rend(), [](const sk::Node* n) { return acceptsTouches(*n); });
    // When a disabled button covers an enabled one of the same name, the enabled one is chosen; if
    // none accepts touches, the top-most match is used.
    return centreOf(touchable != found.rend() ? **touchable : *found.back());
}

} // namespace desktop
