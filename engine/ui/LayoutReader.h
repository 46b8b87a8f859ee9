#pragma once
// Reads our JSON layouts (docs/format-layout.md) into widget trees.
//
// A layout holds one root widget with its children and the named timeline
// animations, which the root keeps (Widget::playAnimation). Widget types are
// looked up by name: the built-in ones (Widget, Panel, Button, Image,
// BitmapLabel, Label, ProgressBar, ScrollView) and any registered by the game,
// each with a factory and a property callback. The callback receives the
// widget's whole JSON object and the layout's folder, after the common
// properties (name, position, size...) have been applied.
//
// File names inside a layout are resource names (found through the search
// path), not relative to the layout.

#include "engine/ui/Widget.h"

#include <json/json.h>

#include <functional>
#include <map>
#include <string>

namespace sk {

class LayoutReader {
public:
    using Factory = std::function<RefPtr<Widget>()>;
    using PropertySetter = std::function<void(
        const std::string& type, Widget* widget, const Json::Value& options, const std::string& folder)>;

    static LayoutReader& shared();
    // Forgets registered types (tests, application exit).
    static void purge();

    LayoutReader();

    // Registering a type again replaces it; the setter may be empty.
    void registerWidgetType(const std::string& type, Factory factory, PropertySetter setter);
    bool isRegistered(const std::string& type) const { return types_.count(type) > 0; }

    // The layout's root widget; null and one log line when the file is missing,
    // is not JSON or has no root widget. A widget of an unknown type is left out
    // (with its children), with one log line.
    RefPtr<Widget> widgetFromJsonFile(const std::string& file);

private:
    struct WidgetType {
        Factory factory;
        PropertySetter setter;
    };

    RefPtr<Widget> build(const Json::Value& options, const std::string& folder, const std::string& file);

    std::map<std::string, WidgetType> types_;
};

} // namespace sk
