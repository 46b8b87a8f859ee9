/*
 * Launches the game, puts the test's data folder in front of the other resource roots and shows a
 * counting screen in a new scene for one frame. Layouts from writeLayout go into that same folder,
 * which makes them loadable by bare file name.
 */
#include "tests/app/ScreenFixture.h"

#include "engine/io/FileUtils.h"
#include "ui/base/BaseScene.h"

#include <fstream>

void ScreenTest::SetUp()
{
    launch();
    sk::FileUtils& files = sk::FileUtils::shared();
    std::vector<std::string> roots = files.resourceRoots();
    roots.insert(roots.begin(), harness.dataDir());
    files.setResourceRoots(std::move(roots));
    screen = sk::createWithInit<CountingScreen>();
    ASSERT_TRUE(screen);
    const sk::RefPtr<BaseScene> scene = BaseScene::create();
    scene->addChild(screen);
    harness.director().replaceScene(scene);
    harness.runFrames(1);
}

void ScreenTest::writeLayout(const std::string& name, const std::string& json) const
{
    std::ofstream(harness.dataDir() + "/" + name) << json;
}
