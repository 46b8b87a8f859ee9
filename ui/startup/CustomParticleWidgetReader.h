#pragma once
// Lets layout files hold CustomParticleWidget: the option "PlistFile" names the
// particle file, relative to the folder of the layout being read.

#include "engine/base/Ref.h"

#include <json/value.h>

#include <string>

namespace sk {
class Widget;
}

class CustomParticleWidgetReader : public sk::Ref {
public:
    static constexpr const char* kWidgetType = "CustomParticleWidget";

    static CustomParticleWidgetReader* getInstance();

    void setProperties(const std::string& classType, sk::Widget* widget, const Json::Value& options,
        const std::string& folder);
};

// Registers "CustomParticleWidget" with the shared layout reader; screens call it
// before loading a layout that uses the type.
void registerCustomParticleWidget();
