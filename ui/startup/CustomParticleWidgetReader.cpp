/*
 * Teaches the layout reader the particle widget: registration supplies its factory and a callback
 * that forwards to the single reader instance, where setProperties takes the particle file from
 * the layout's options.
 */
#include "ui/startup/CustomParticleWidgetReader.h"

#include "engine/ui/LayoutReader.h"
#include "ui/startup/CustomParticleWidget.h"

CustomParticleWidgetReader* CustomParticleWidgetReader::getInstance()
{
    static const sk::RefPtr<CustomParticleWidgetReader> instance = sk::makeRef<CustomParticleWidgetReader>();
    return instance.get();
}

void CustomParticleWidgetReader::setProperties(
    const std::string&, sk::Widget* widget, const Json::Value& options, const std::string& folder)
{
    auto* particleWidget = dynamic_cast<CustomParticleWidget*>(widget);
    // Looking up a key in JSON that is not an object is an error, so that is ruled out first.
    if (!particleWidget || !options.isObject()) return;
    const Json::Value& plist = options["PlistFile"];
    // The folder is joined as it stands: "ui/" and "fire.plist" give "ui/fire.plist".
    if (plist.isString()) particleWidget->setParticlePlist(folder + plist.asString());
}

void registerCustomParticleWidget()
{
    sk::LayoutReader::shared().registerWidgetType(CustomParticleWidgetReader::kWidgetType,
        &CustomParticleWidget::createInstance,
        [](const std::string& type, sk::Widget* widget, const Json::Value& options,
            const std::string& folder) {
            CustomParticleWidgetReader::getInstance()->setProperties(type, widget, options, folder);
        });
}
