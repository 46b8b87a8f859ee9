#include "app/FirstScene.h"

sk::RefPtr<sk::Scene> createFirstScene(const LaunchOptions&)
{
    return sk::Scene::create();
}
