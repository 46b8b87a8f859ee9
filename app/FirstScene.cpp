#include "app/FirstScene.h"

#include "ui/startup/Preload.h"

sk::RefPtr<sk::Scene> createFirstScene(const LaunchOptions&)
{
    return Preload::scene();
}
