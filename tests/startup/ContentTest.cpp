// Every start-up screen finds what its layout and films name: no picture, sheet, armature or
// widget type is missing.
#include "tests/startup/StartupFixture.h"

#include "ui/startup/HomeLayer.h"
#include "ui/startup/StoryBeginLayer.h"
#include "ui/startup/StoryTransitionLayer.h"

#include <gmock/gmock.h>

namespace {

TEST_F(StartupTest, EveryStartupScreenFindsItsContent)
{
    launch();
    ASSERT_TRUE(harness.runUntil([&] { return screenOf<HomeLayer>() != nullptr; }));
    launchInto([] { return StoryBeginLayer::create(false); });
    ASSERT_NE(screenOf<StoryBeginLayer>(), nullptr);
    launchInto([] { return StoryTransitionLayer::create(); });
    ASSERT_NE(screenOf<StoryTransitionLayer>(), nullptr);
    harness.runSeconds(1);
    std::vector<std::string> missing;
    for (const std::string& line : harness.logLines())
        for (const char* sign : { "not found", "cannot", "unknown", "missing", "breaks" })
            if (line.find(sign) != std::string::npos) missing.push_back(line);
    EXPECT_THAT(missing, testing::IsEmpty());
}

} // namespace
