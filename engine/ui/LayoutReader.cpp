/*
 * Turns a JSON layout file into a widget tree. A table maps each type name to a factory and a
 * property setter; loading parses the file, adds its sprite sheets to the frame cache, builds the
 * root with its children recursively and then gives the animations to the root. For each widget
 * the order is factory, common properties, type setter, children, so a setter can override a
 * common property but sees no children from the layout yet. The table belongs to one shared
 * reader, made on first use and filled with the built-in types by its constructor.
 */
#include "engine/ui/LayoutReader.h"

#include "engine/base/JsonText.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/detail/LayoutAnimationReader.h"
#include "engine/ui/detail/LayoutJson.h"
#include "engine/ui/detail/WidgetProperties.h"

#include <algorithm>
#include <memory>

namespace sk {

namespace {

// Both shared() and purge() work on this one pointer. As a function-local static it is initialised
// on the first call, whatever the start-up order of other globals.
std::unique_ptr<LayoutReader>& instance()
{
    static std::unique_ptr<LayoutReader> reader;
    return reader;
}

// A property is applied only when its reader reports a value, so a key that is absent leaves the
// widget as its factory made it.
void applyCommonProperties(Widget& widget, const Json::Value& options)
{
    using namespace layout_json;
    std::string text;
    if (readString(options, "name", text)) widget.setName(text);
    if (readString(options, "userData", text)) widget.setUserData(text);
    int number = 0;
    if (readInt(options, "tag", number)) widget.setTag(number);
    // Clamped before the narrowing cast: 300 becomes 255, where the cast alone would wrap it to
    // 44.
    if (readInt(options, "opacity", number))
        widget.setOpacity(static_cast<uint8_t>(std::clamp(number, 0, 255)));
    Size size;
    if (readSize(options, "size", size)) widget.setContentSize(size);
    Vec2 point;
    if (readVec2(options, "anchor", point)) widget.setAnchorPoint(point);
    if (readVec2(options, "position", point)) widget.setPosition(point);
    float scale[2];
    if (readNumbers(member(options, "scale"), scale, 2)) widget.setScale(scale[0], scale[1]);
    float rotation = 0;
    if (readFloat(options, "rotation", rotation)) widget.setRotation(rotation);
    bool flag = false;
    if (readBool(options, "visible", flag)) widget.setVisible(flag);
    if (readBool(options, "enabled", flag)) widget.setEnabled(flag);
    if (readBool(options, "touchEnabled", flag)) widget.setTouchEnabled(flag);
    if (readBool(options, "bright", flag)) widget.setBright(flag);
    Color3B color;
    if (readColor(options, "color", color)) widget.setColor(color);
}

// Keeps the trailing slash, so "ui/shop/main.json" gives "ui/shop/"; a name without a slash gives
// an empty string.
std::string folderOf(const std::string& file)
{
    const size_t slash = file.rfind('/');
    return slash == std::string::npos ? std::string() : file.substr(0, slash + 1);
}

} // namespace

LayoutReader& LayoutReader::shared()
{
    if (!instance()) instance() = std::make_unique<LayoutReader>();
    return *instance();
}

// References obtained from shared() dangle after this. The next shared() makes a reader that knows
// the built-in types only, so other types have to be registered again.
void LayoutReader::purge()
{
    instance().reset();
}

LayoutReader::LayoutReader()
{
    registerBuiltInWidgets(*this);
}

void LayoutReader::registerWidgetType(const std::string& type, Factory factory, PropertySetter setter)
{
    types_[type] = WidgetType { std::move(factory), std::move(setter) };
}

// Calls itself for each entry of "children". `folder` is passed on to the setters, while `file`
// serves the log line only.
RefPtr<Widget> LayoutReader::build(
    const Json::Value& options, const std::string& folder, const std::string& file)
{
    std::string type;
    layout_json::readString(options, "type", type);
    const auto found = types_.find(type);
    RefPtr<Widget> widget
        = found != types_.end() && found->second.factory ? found->second.factory() : nullptr;
    if (!widget) {
        log("layout %s: unknown widget type \"%s\"", file.c_str(), type.c_str());
        return nullptr;
    }
    applyCommonProperties(*widget, options);
    // `found` is valid here, because a non-null widget can only have come from an entry in the
    // table.
    if (found->second.setter) found->second.setter(type, widget, options, folder);

    const Json::Value& children = layout_json::member(options, "children");
    if (children.isArray()) {
        for (const Json::Value& childOptions : children) {
            const RefPtr<Widget> child = build(childOptions, folder, file);
            // A child that fails is skipped and its siblings are still built; only a failure at
            // the root makes the whole result null.
            if (!child) continue;
            int zOrder = 0;
            // Read here and not with the common properties, because the order is an argument of
            // the parent's addChild(). Without the key it is 0.
            layout_json::readInt(childOptions, "zOrder", zOrder);
            widget->addChild(child, zOrder);
        }
    }
    return widget;
}

RefPtr<Widget> LayoutReader::widgetFromJsonFile(const std::string& file)
{
    const std::optional<std::string> text = FileUtils::shared().getStringFromFile(file);
    if (!text) {
        log("layout %s not found", file.c_str());
        return nullptr;
    }
    Json::Value document;
    std::string errors;
    if (!parseJsonText(*text, document, errors)) {
        log("layout %s is not JSON: %s", file.c_str(), errors.c_str());
        return nullptr;
    }
    const Json::Value& root = layout_json::member(document, "root");
    if (!root.isObject()) {
        log("layout %s has no root widget", file.c_str());
        return nullptr;
    }
    // Sheets first, so widgets can name their frames.
    const Json::Value& sheets = layout_json::member(document, "sheets");
    if (sheets.isArray())
        for (const Json::Value& sheet : sheets)
            if (sheet.isString()) SpriteFrameCache::shared().addSpriteFramesWithFile(sheet.asString());
    RefPtr<Widget> widget = build(root, folderOf(file), file);
    if (!widget) return nullptr;
    widget->setAnimations(readLayoutAnimations(layout_json::member(document, "animations")));
    return widget;
}

} // namespace sk
