/*
 * Pairs each built-in widget type with a factory and a function that applies its own JSON
 * properties, and registers both with the layout reader under the type's name. The property
 * functions call a setter only after its key has been read successfully, so a missing or malformed
 * key leaves that part of the widget as it was created. This also lets them reuse one local
 * variable for several keys: a stale value is never passed on.
 */
#include "engine/ui/detail/WidgetProperties.h"

#include "engine/ui/BitmapLabel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/detail/LayoutJson.h"

#include <algorithm>

namespace sk {

namespace {

using namespace layout_json;

void setPanel(Panel& panel, const Json::Value& options)
{
    Color3B color;
    if (readColor(options, "backgroundColor", color)) panel.setBackGroundColor(color);
    int opacity = 0;
    // Clamped as an int before the cast, which would otherwise wrap: 300 would become 44 instead
    // of 255.
    if (readInt(options, "backgroundOpacity", opacity))
        panel.setBackGroundColorOpacity(static_cast<uint8_t>(std::clamp(opacity, 0, 255)));
    bool flag = false;
    if (readBool(options, "backgroundScale9", flag)) panel.setBackGroundImageScale9Enabled(flag);
    Rect insets;
    if (readRect(options, "capInsets", insets)) panel.setBackGroundImageCapInsets(insets);
    std::string picture;
    TextureResType type = TextureResType::Local;
    if (readPicture(options, "backgroundImage", picture, type)) panel.setBackGroundImage(picture, type);
    if (readBool(options, "clipping", flag)) panel.setClippingEnabled(flag);
}

void setButton(Button& button, const Json::Value& options)
{
    bool flag = false;
    if (readBool(options, "scale9", flag)) button.setScale9Enabled(flag);
    Rect insets;
    if (readRect(options, "capInsets", insets)) button.setCapInsets(insets);
    std::string picture;
    TextureResType type = TextureResType::Local;
    // The three looks are read independently, and a look without a key is not loaded. A successful
    // read sets both picture and type, so an image file for "normal" and a sheet frame for
    // "pressed" can be mixed freely.
    if (readPicture(options, "normal", picture, type)) button.loadTextureNormal(picture, type);
    if (readPicture(options, "pressed", picture, type)) button.loadTexturePressed(picture, type);
    if (readPicture(options, "disabled", picture, type)) button.loadTextureDisabled(picture, type);
    std::string text;
    if (readString(options, "titleFont", text)) button.setTitleFontName(text);
    float size = 0;
    if (readFloat(options, "titleFontSize", size)) button.setTitleFontSize(size);
    Color3B color;
    if (readColor(options, "titleColor", color)) button.setTitleColor(color);
    // With no "title" key, text may still hold the font name from above; the check keeps it from
    // becoming the title.
    if (readString(options, "title", text)) button.setTitleText(text);
}

void setImage(Image& image, const Json::Value& options)
{
    bool flag = false;
    if (readBool(options, "scale9", flag)) image.setScale9Enabled(flag);
    Rect insets;
    if (readRect(options, "capInsets", insets)) image.setCapInsets(insets);
    std::string picture;
    TextureResType type = TextureResType::Local;
    if (readPicture(options, "image", picture, type)) image.loadTexture(picture, type);
}

void setBitmapLabel(BitmapLabel& label, const Json::Value& options)
{
    std::string text;
    if (readString(options, "text", text)) label.setText(text);
    // Shares text with the line above, so the font is set only when its own key was read, never
    // from the label's words.
    if (readString(options, "font", text)) label.setFntFile(text);
}

// Looks up a word from the layout in a table of names. The table is taken by reference to an
// array, so its length N is deduced and cannot disagree with the table. The match is exact and
// case-sensitive: "Left" does not find "left", and then out stays unchanged and the answer is
// false.
template <class Alignment, size_t N>
bool readAlignment(const Json::Value& options, const char* key,
    const std::pair<const char*, Alignment> (&names)[N], Alignment& out)
{
    std::string text;
    if (!readString(options, key, text)) return false;
    for (const auto& [name, value] : names) {
        if (text == name) {
            out = value;
            return true;
        }
    }
    return false;
}

void setLabel(Label& label, const Json::Value& options)
{
    static const std::pair<const char*, TextHAlignment> kHorizontal[] = { { "left", TextHAlignment::Left },
        { "center", TextHAlignment::Center }, { "right", TextHAlignment::Right } };
    static const std::pair<const char*, TextVAlignment> kVertical[] = { { "top", TextVAlignment::Top },
        { "center", TextVAlignment::Center }, { "bottom", TextVAlignment::Bottom } };
    std::string text;
    if (readString(options, "font", text)) label.setFontName(text);
    float size = 0;
    if (readFloat(options, "fontSize", size)) label.setFontSize(size);
    Size area;
    if (readSize(options, "areaSize", area)) label.setTextAreaSize(area);
    // Only a starting value: it reaches the label only if a name in the table matched and replaced
    // it.
    TextHAlignment horizontal {};
    if (readAlignment(options, "hAlign", kHorizontal, horizontal))
        label.setTextHorizontalAlignment(horizontal);
    TextVAlignment vertical {};
    if (readAlignment(options, "vAlign", kVertical, vertical)) label.setTextVerticalAlignment(vertical);
    if (readString(options, "text", text)) label.setText(text);
}

void setProgressBar(ProgressBar& bar, const Json::Value& options)
{
    std::string text;
    // Any word other than "right" selects Left, a misspelt one included; with no "direction" key
    // the bar keeps its own default.
    if (readString(options, "direction", text))
        bar.setDirection(text == "right" ? ProgressBarDirection::Right : ProgressBarDirection::Left);
    std::string picture;
    TextureResType type = TextureResType::Local;
    if (readPicture(options, "image", picture, type)) bar.loadTexture(picture, type);
    int percent = 0;
    // readInt() cuts off fractions, so 49.9 sets 49.
    if (readInt(options, "percent", percent)) bar.setPercent(percent);
}

void setScrollView(ScrollView& view, const Json::Value& options)
{
    Size inner;
    // Needs a list of at least two numbers; a single number is not taken as a square size.
    if (readSize(options, "innerSize", inner)) view.setInnerContainerSize(inner);
}

// Registers type T under `name` with its property function.
template <class T> void add(LayoutReader& reader, const char* name, void (*setter)(T&, const Json::Value&))
{
    // The factory converts to RefPtr<Widget> so that all types share one signature. The setter is
    // a plain function pointer captured by value, so the stored lambda stays valid after this call
    // returns.
    reader.registerWidgetType(
        name, [] { return RefPtr<Widget>(T::create()); },
        [setter](const std::string&, Widget* widget, const Json::Value& options, const std::string&) {
            // The cast is unchecked: it relies on the reader passing a widget made by the factory
            // registered beside it.
            setter(static_cast<T&>(*widget), options);
        });
}

// For the plain Widget, which has no properties of its own here, while add() still needs a
// function to call.
void setNothing(Widget&, const Json::Value&)
{
}

} // namespace

void registerBuiltInWidgets(LayoutReader& reader)
{
    // These names are what a layout must use for its widget types, so renaming one breaks layouts
    // that use it. The type in angle brackets must match the setter's parameter: pairing Button
    // with setPanel would not compile.
    add<Widget>(reader, "Widget", setNothing);
    add<Panel>(reader, "Panel", setPanel);
    add<Button>(reader, "Button", setButton);
    add<Image>(reader, "Image", setImage);
    add<BitmapLabel>(reader, "BitmapLabel", setBitmapLabel);
    add<Label>(reader, "Label", setLabel);
    add<ProgressBar>(reader, "ProgressBar", setProgressBar);
    add<ScrollView>(reader, "ScrollView", setScrollView);
}

} // namespace sk
