// The level-start tip: it names the chapter and the level, rises from (320, 100) to
// (320, 800) in 4 s while it fades out over 4.5 s, and is then gone. A rush started while it
// shows changes none of that (a rushing run shows its last, faint half second like any other).
#include "tests/run/RunFixture.h"

#include "content/LevelManager.h"
#include "engine/scene/LabelBMFont.h"

namespace {

constexpr int kFramesPerSecond = 60;

class StartTipTest : public RunTest {
protected:
    // The tip on the run's interface layer, or null.
    sk::LabelBMFont* tip() const
    {
        GameLayer* game = shownRun();
        if (!game) return nullptr;
        for (const sk::RefPtr<sk::Node>& child : game->getTouchGroup()->getChildren())
            if (auto* label = dynamic_cast<sk::LabelBMFont*>(child.get());
                label && label->getString().find("Level 1") != std::string::npos)
                return label;
        return nullptr;
    }
};

TEST_F(StartTipTest, RisesFadesAndIsGoneAfterFourAndAHalfSecondsEvenWhileRushing)
{
    writeLevel(1, row(2000, 10, { 40, 40, 40, 40, 40 }));
    for (const bool rushing : { false, true }) {
        SCOPED_TRACE(rushing ? "rushing" : "flying");
        LevelManager::sharedLevelManager()->setCurrentLevel(1);
        harness.director().runWithScene(GameLayer::createScene());
        ASSERT_TRUE(harness.runUntil([this] { return tip() != nullptr; }, 2 * kFramesPerSecond));
        EXPECT_EQ(tip()->getPosition(), sk::Vec2(320, 100));
        EXPECT_EQ(tip()->getOpacity(), 255);
        harness.runSeconds(3);
        if (rushing) shownRun()->roleStartRushing();
        harness.runSeconds(1);
        ASSERT_NE(tip(), nullptr);
        EXPECT_EQ(tip()->getPosition(), sk::Vec2(320, 800));
        EXPECT_NEAR(tip()->getOpacity(), 255 * 0.5 / 4.5, 3);
        harness.runFrames(kFramesPerSecond / 2 - 2);
        EXPECT_NE(tip(), nullptr) << "gone before its fade has run";
        harness.runFrames(3);
        EXPECT_EQ(tip(), nullptr);
    }
}

} // namespace
