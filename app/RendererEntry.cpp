#include "app/RendererEntry.h"

#include "app/GameApplication.h"
#include "engine/base/NotificationCenter.h"
#include "engine/loop/Director.h"

#include <memory>

namespace {

std::unique_ptr<GameApplication>& application()
{
    static std::unique_ptr<GameApplication> app;
    return app;
}

} // namespace

void rendererInit(int width, int height, const LaunchOptions& options)
{
    auto& app = application();
    if (app) {
        // Textures live in memory and every renderer uploads them again on its
        // own, so a new surface needs no reload; screens that care are told.
        sk::NotificationCenter::shared().postNotification("event_come_to_foreground");
        return;
    }
    sk::Director::shared().setFrameSize({ static_cast<float>(width), static_cast<float>(height) });
    app = std::make_unique<GameApplication>(options);
    app->launch();
}

void destroyApplication()
{
    application().reset();
}
