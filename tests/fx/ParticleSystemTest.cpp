/*
 * Runs particle systems in a harness scene and checks how many particles they hold, where these
 * are and how they look, and how settings are read from plist files. The first fixture builds
 * emitters from settings in code and attaches them to a shown root node, so each harness frame
 * emits and ages particles. The second adds a temporary resource root and goes through files,
 * whose settings are cached by name. Counts rest on 60 frames a second: a rate of 60 emits one
 * particle a frame.
 */
#include "engine/fx/ParticleSystem.h"
#include "engine/base/Random.h"
#include "engine/fx/ParticleSettingsCache.h"
#include "engine/io/FileUtils.h"
#include "tests/support/GameHarness.h"
#include "tests/support/TempDataDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using sk::Color4F;
using sk::ParticleSettings;
using sk::ParticleSystem;
using sk::RefPtr;
using sk::Vec2;

// A plain emitter: particles that live long, do not move and do not vary.
ParticleSettings steadyEmitter(float rate, int maxParticles, float life, float duration)
{
    ParticleSettings s;
    s.maxParticles = maxParticles;
    s.emissionRate = rate;
    s.life = life;
    s.duration = duration;
    return s;
}

class ParticleSystemTest : public testing::Test {
protected:
    // The returned reference keeps the system alive after it leaves the scene, so a test can still
    // read its state then.
    RefPtr<ParticleSystem> start(const ParticleSettings& settings)
    {
        auto system = ParticleSystem::create(settings);
        root->addChild(system);
        return system;
    }

    GameHarness harness;
    // Must be declared after harness: members are initialised in declaration order, and this
    // initialiser already shows the node through it.
    RefPtr<sk::Node> root = [this] {
        auto layer = sk::Node::create();
        harness.show(layer);
        return layer;
    }();
};

TEST_F(ParticleSystemTest, EmitsRateTimesTimeCappedByMaxAndDuration)
{
    struct Case {
        const char* name;
        float rate;
        int maxParticles;
        float life;
        float duration;
        int frames;
        size_t expected;
    };
    // Expected is rate times seconds, cut by the limits: 20 a second over 45 frames (0.75 s) gives
    // 15, and 1200 a second for 0.05 s gives 60, capped at 50. With a life of 0.5 s at 60 a
    // second, births and deaths balance at 30.
    const Case cases[] = {
        { "one a frame", 60, 1000, 10, ParticleSettings::kForever, 30, 30 },
        { "fractional rate", 20, 1000, 10, ParticleSettings::kForever, 45, 15 },
        { "capped by max", 60, 10, 10, ParticleSettings::kForever, 30, 10 },
        { "stops after duration", 30, 1000, 10, 1.0f, 120, 30 },
        { "burst within a short duration", 1200, 50, 10, 0.05f, 10, 50 },
        { "short lives keep a steady count", 60, 1000, 0.5f, ParticleSettings::kForever, 120, 30 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto system = start(steadyEmitter(c.rate, c.maxParticles, c.life, c.duration));
        harness.runFrames(c.frames);
        // One particle of slack allows for a birth or death falling on either side of a frame
        // boundary.
        EXPECT_NEAR(static_cast<double>(system->getParticleCount()), static_cast<double>(c.expected), 1.0);
        // Takes the system out of the scene so it doesn't keep running through the later cases.
        system->removeFromParent();
    }
}

TEST_F(ParticleSystemTest, DroppedEmissionsWhileFullDoNotBurstLater)
{
    auto system = start(steadyEmitter(60, 10, 0.5f, ParticleSettings::kForever));
    // A life of 0.5 s is 30 frames, so none has died at frame 25, and the emissions after the
    // tenth found no room.
    harness.runFrames(25); // full after 10 frames
    EXPECT_EQ(system->getParticleCount(), 10u);
    harness.runFrames(30); // the first ten have died; emission goes on at one a frame
    EXPECT_LE(system->getParticleCount(), 10u);
    EXPECT_GE(system->getParticleCount(), 1u);
}

TEST_F(ParticleSystemTest, FinishedSystemRemovesItselfAfterItsLastParticle)
{
    // Emission lasts 0.5 s, or 30 frames, and each particle lives another 30. The checks stand on
    // both sides of these ends: active at frame 28, stopped at 32, last particles still there at
    // 58, none at 64.
    for (bool autoRemove : { true, false }) {
        SCOPED_TRACE(autoRemove);
        auto system = start(steadyEmitter(60, 100, 0.5f, 0.5f));
        system->setAutoRemoveOnFinish(autoRemove);
        harness.runFrames(28);
        EXPECT_TRUE(system->isActive());
        harness.runFrames(4);
        EXPECT_FALSE(system->isActive());
        EXPECT_GT(system->getParticleCount(), 0u);
        EXPECT_EQ(system->getParent(), root.get()) << "particles still alive";
        harness.runFrames(26);
        EXPECT_GT(system->getParticleCount(), 0u);
        EXPECT_EQ(system->getParent(), root.get());
        harness.runFrames(6);
        EXPECT_EQ(system->getParticleCount(), 0u);
        // With the flag off, the empty system has to stay under its parent.
        EXPECT_EQ(system->getParent() == nullptr, autoRemove);
        system->removeFromParent();
    }
}

TEST_F(ParticleSystemTest, StopAndResetControlEmission)
{
    auto system = start(steadyEmitter(60, 1000, 10, ParticleSettings::kForever));
    harness.runFrames(10);
    system->stopSystem();
    harness.runFrames(10);
    EXPECT_FALSE(system->isActive());
    // A stopped system keeps its living particles; with a life of 10 s none of the ten can have
    // died yet.
    EXPECT_EQ(system->getParticleCount(), 10u);
    system->resetSystem();
    EXPECT_TRUE(system->isActive());
    // Unlike stopping, a reset discards the living particles at once and starts emission again
    // from zero.
    EXPECT_EQ(system->getParticleCount(), 0u);
    harness.runFrames(5);
    EXPECT_EQ(system->getParticleCount(), 5u);
}

TEST_F(ParticleSystemTest, FreeParticlesStayBehindRelativeOnesFollow)
{
    auto holder = sk::Node::create();
    holder->setPosition(50, 0);
    root->addChild(holder);
    struct Case {
        sk::ParticlePositionType type;
        Vec2 firstOrigin;
        Vec2 laterOrigin;
    };
    // The holder sits at x = 50, so Free particles are recorded at 50 + 100 = 150 and, after the
    // move, at 50 + 300 = 350. Relative ones are kept in the system's own space and stay at its
    // origin.
    const Case cases[] = {
        { sk::ParticlePositionType::Free, { 150, 200 }, { 350, 200 } },
        { sk::ParticlePositionType::Relative, { 0, 0 }, { 0, 0 } },
    };
    for (const Case& c : cases) {
        auto system = ParticleSystem::create(steadyEmitter(60, 100, 10, ParticleSettings::kForever));
        system->setPositionType(c.type);
        system->setPosition(100, 200);
        holder->addChild(system);
        // One frame emits one particle, so index 0 is the one born before the move and index 1 the
        // one born after it.
        harness.runFrames(1);
        system->setPosition(300, 200);
        harness.runFrames(1);
        ASSERT_EQ(system->getParticleCount(), 2u);
        EXPECT_EQ(system->getParticles()[0].position(), c.firstOrigin);
        EXPECT_EQ(system->getParticles()[1].position(), c.laterOrigin);
        system->removeFromParent();
    }
}

TEST_F(ParticleSystemTest, StartColourOverrideTintsNewParticles)
{
    ParticleSettings s = steadyEmitter(60, 100, 10, ParticleSettings::kForever);
    // Only alpha changes over a life, so the green of the older particle stays exactly 1 while it
    // fades.
    s.endColor = { 1, 1, 1, 0 };
    auto system = start(s);
    harness.runFrames(1);
    const Color4F firework { 225 / 255.0f, 79 / 255.0f, 75 / 255.0f, 205 / 255.0f };
    system->setStartColor(firework);
    harness.runFrames(1);
    ASSERT_EQ(system->getParticleCount(), 2u);
    EXPECT_EQ(system->getParticles()[0].color.g, 1.0f) << "emitted before the override";
    // Exact equality holds because a particle isn't aged in the frame that emits it.
    EXPECT_EQ(system->getParticles()[1].color, firework);
}

TEST_F(ParticleSystemTest, ParticlesFollowTheirEmitterMode)
{
    struct Case {
        const char* name;
        ParticleSettings settings;
        Vec2 expectedOffset;
        float tolerance;
    };
    // After one second the particle is 100 to the side and has fallen 100 / 2 = 50. The tolerance
    // of 2 leaves room for stepwise motion: updating speed before position in 60 steps would give
    // 50.83.
    ParticleSettings thrown = steadyEmitter(60, 1, 10, ParticleSettings::kForever);
    thrown.angle = 0;
    thrown.speed = 100;
    thrown.gravity = { 0, -100 };
    // Starting at angle 0 on a circle of radius 50, a positive 90 degrees a second leads to (0,
    // 50) after one second, counterclockwise.
    ParticleSettings circling = steadyEmitter(60, 1, 10, ParticleSettings::kForever);
    circling.mode = sk::EmitterMode::Radius;
    circling.angle = 0;
    circling.startRadius = circling.endRadius = 50;
    circling.rotatePerSecond = 90;
    const Case cases[] = {
        { "gravity: thrown sideways, falling", thrown, { 100, -50 }, 2 },
        { "radius: a quarter turn a second", circling, { 0, 50 }, 0.5f },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto system = start(c.settings);
        harness.runFrames(61); // emitted in the first frame, then one second of motion
        ASSERT_EQ(system->getParticleCount(), 1u);
        const Vec2 offset = system->getParticles()[0].offset;
        EXPECT_NEAR(offset.x, c.expectedOffset.x, c.tolerance);
        EXPECT_NEAR(offset.y, c.expectedOffset.y, c.tolerance);
        system->removeFromParent();
    }
}

TEST_F(ParticleSystemTest, SizeAndColourMoveFromStartToEndOverALife)
{
    // One particle with a life of 2 s, looked at one second after its birth: every value is
    // halfway, such as size (10 + 30) / 2 = 20.
    ParticleSettings s = steadyEmitter(60, 1, 2, ParticleSettings::kForever);
    s.startSize = 10;
    s.endSize = 30;
    s.startColor = { 1, 0, 0, 1 };
    s.endColor = { 0, 0, 1, 0 };
    auto system = start(s);
    harness.runFrames(61);
    ASSERT_EQ(system->getParticleCount(), 1u);
    const sk::Particle& p = system->getParticles()[0];
    EXPECT_NEAR(p.size, 20, 0.1);
    EXPECT_NEAR(p.color.r, 0.5, 0.01);
    EXPECT_NEAR(p.color.b, 0.5, 0.01);
    EXPECT_NEAR(p.color.a, 0.5, 0.01);
}

TEST_F(ParticleSystemTest, RunningEffectsLeavesTheGameplaySequenceAlone)
{
    // Draws the next eight numbers, which also moves the shared generator on; it has to be seeded
    // again before the sequences can be compared.
    auto sequence = [] {
        std::vector<long> out;
        for (int i = 0; i < 8; ++i)
            out.push_back(sk::GameRandom::next());
        return out;
    };
    sk::GameRandom::seed(20240601);
    const std::vector<long> expected = sequence();

    // Same seed as before, but now an effect runs before the numbers are drawn. One draw by a
    // particle from GameRandom would shift the sequence and fail the comparison.
    sk::GameRandom::seed(20240601);
    ParticleSettings s = steadyEmitter(120, 500, 1, ParticleSettings::kForever);
    // The variances make new particles draw random values, without which the test would prove
    // nothing.
    s.lifeVar = 0.5f;
    s.angleVar = 180;
    s.speed = 50;
    s.speedVar = 40;
    s.startSizeVar = 8;
    s.startColorVar = { 0.5f, 0.5f, 0.5f, 0 };
    s.positionVar = { 20, 20 };
    auto system = start(s);
    harness.runFrames(60);
    EXPECT_EQ(sequence(), expected);

    // The variances did draw: the particles differ.
    ASSERT_GE(system->getParticleCount(), 2u);
    EXPECT_NE(system->getParticles()[0].size, system->getParticles()[1].size);
}

// Adds a temporary directory as the only resource root, so file names in these tests resolve to
// what the test itself has written.
class ParticleFileTest : public ParticleSystemTest {
protected:
    void SetUp() override { sk::FileUtils::shared().setResourceRoots({ data.path() }); }

    // A plist dictionary from "<key>…</key><value/>" pairs.
    static std::string plist(const std::string& entries)
    {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>" + entries
            + "</dict></plist>\n";
    }

    sk::test::TempDataDir data;
};

TEST_F(ParticleFileTest, ReadsEverySettingWithEndsDefaultingToStarts)
{
    // Leaves out emissionRate, emitterMode and the end values on purpose, to show what takes their
    // place.
    data.writeFile("fx/spark.plist",
        plist("<key>texture</key><string>dot.png</string>"
              "<key>maxParticles</key><integer>40</integer>"
              "<key>duration</key><real>0.25</real>"
              "<key>life</key><real>0.8</real><key>lifeVariance</key><real>0.2</real>"
              "<key>angle</key><integer>45</integer><key>angleVariance</key><integer>30</integer>"
              "<key>speed</key><real>120</real><key>speedVariance</key><real>10</real>"
              "<key>gravity</key><dict><key>x</key><real>0</real><key>y</key><real>-300</real></dict>"
              "<key>positionVariance</key><dict><key>x</key><real>6</real><key>y</key><real>2</real></dict>"
              "<key>startSize</key><real>24</real>"
              "<key>startSpin</key><real>15</real>"
              "<key>startColor</key><dict><key>r</key><real>1</real><key>g</key><real>0.5</real>"
              "<key>b</key><real>0.25</real><key>a</key><real>1</real></dict>"
              "<key>blendAdditive</key><true/>"
              "<key>positionType</key><string>relative</string>"));
    auto system = ParticleSystem::create("fx/spark.plist");
    ASSERT_TRUE(system);
    const ParticleSettings& s = system->getSettings();
    // The texture name is resolved against the plist's own directory, not the resource root.
    EXPECT_EQ(s.texture, "fx/dot.png");
    EXPECT_EQ(s.maxParticles, 40);
    EXPECT_FLOAT_EQ(s.duration, 0.25f);
    // 40 particles / 0.8 s = 50 a second, a rate that keeps the system just full.
    EXPECT_FLOAT_EQ(s.emissionRate, 50.0f) << "defaults to maxParticles / life";
    EXPECT_FLOAT_EQ(s.lifeVar, 0.2f);
    EXPECT_FLOAT_EQ(s.angle, 45);
    EXPECT_FLOAT_EQ(s.angleVar, 30);
    EXPECT_FLOAT_EQ(s.speed, 120);
    EXPECT_EQ(s.gravity, Vec2(0, -300));
    EXPECT_EQ(s.positionVar, Vec2(6, 2));
    EXPECT_FLOAT_EQ(s.endSize, 24);
    EXPECT_FLOAT_EQ(s.endSpin, 15);
    EXPECT_EQ(s.endColor, (Color4F { 1, 0.5f, 0.25f, 1 }));
    EXPECT_TRUE(s.blendAdditive);
    EXPECT_EQ(s.positionType, sk::ParticlePositionType::Relative);
    EXPECT_EQ(s.mode, sk::EmitterMode::Gravity);
    EXPECT_TRUE(system->isActive());
}

TEST_F(ParticleFileTest, FilesThatAreNoEmitterGiveNullAndOneLogLine)
{
    struct Case {
        const char* name;
        const char* content; // nullptr: no file at all
        const char* logged;
    };
    // For a bad setting, the logged fragment is the key at fault, so the message must name it.
    const Case cases[] = {
        { "missing", nullptr, "cannot read" },
        { "not xml", "particles!", "malformed" },
        { "no maxParticles", "<key>life</key><real>1</real>", "maxParticles" },
        { "too many particles", "<key>maxParticles</key><integer>1000000</integer>", "maxParticles" },
        { "unknown mode",
            "<key>maxParticles</key><integer>5</integer><key>emitterMode</key><string>swirl</string>",
            "emitterMode" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = std::string("bad/") + c.name + ".plist";
        // Content starting with '<' holds dictionary entries and gets the plist wrapper; other
        // text is written as it is, to be malformed.
        if (c.content) data.writeFile(name, c.content[0] == '<' ? plist(c.content) : c.content);
        const size_t before = harness.logLines().size();
        EXPECT_FALSE(ParticleSystem::create(name));
        const std::vector<std::string> lines = harness.logLines();
        ASSERT_EQ(lines.size(), before + 1);
        EXPECT_NE(lines.back().find(c.logged), std::string::npos) << lines.back();
    }
}

TEST_F(ParticleFileTest, OutOfRangeSettingsReadAsTheirDefaults)
{
    struct Case {
        const char* entries;
        // A pointer to member lets one table check a different setting in each row.
        float ParticleSettings::*setting;
        float expected;
    };
    // The default rate is maxParticles / life = 20 / 1 = 20. 1e300 and 1e39 are finite as doubles
    // but exceed the float range of about 3.4e38, so they count as out of range like inf and nan.
    // The rows with rate 0 and angle -45 show the opposite: unusual values that are valid and must
    // be kept.
    const Case cases[] = {
        { "<key>emissionRate</key><real>-5</real>", &ParticleSettings::emissionRate, 20 },
        { "<key>emissionRate</key><real>inf</real>", &ParticleSettings::emissionRate, 20 },
        { "<key>emissionRate</key><real>nan</real>", &ParticleSettings::emissionRate, 20 },
        { "<key>emissionRate</key><real>1e300</real>", &ParticleSettings::emissionRate, 20 },
        { "<key>emissionRate</key><real>0</real>", &ParticleSettings::emissionRate, 0 },
        { "<key>life</key><real>-1</real>", &ParticleSettings::life, 1 },
        { "<key>lifeVariance</key><real>-0.5</real>", &ParticleSettings::lifeVar, 0 },
        { "<key>duration</key><real>-7</real>", &ParticleSettings::duration, ParticleSettings::kForever },
        { "<key>duration</key><real>-inf</real>", &ParticleSettings::duration, ParticleSettings::kForever },
        { "<key>startSize</key><real>-3</real>", &ParticleSettings::startSize, 16 },
        { "<key>endSize</key><real>-3</real>", &ParticleSettings::endSize, 16 },
        { "<key>speed</key><real>1e39</real>", &ParticleSettings::speed, 0 },
        { "<key>angle</key><real>-45</real>", &ParticleSettings::angle, -45 },
    };
    int file = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entries);
        // A file is read once and its settings kept: one file a case.
        const std::string name = "range" + std::to_string(file++) + ".plist";
        // Every file needs maxParticles, as one without it is refused as a whole and not given
        // defaults.
        data.writeFile(name, plist(std::string("<key>maxParticles</key><integer>20</integer>") + c.entries));
        auto system = ParticleSystem::create(name);
        ASSERT_TRUE(system);
        EXPECT_FLOAT_EQ(system->getSettings().*c.setting, c.expected);
        // A second of emission stays within the system's bounds.
        harness.runFrames(60);
        EXPECT_LE(system->getParticleCount(), 20u);
    }
}

TEST_F(ParticleSystemTest, AHugeRateFillsTheSystemAndANegativeOneEmitsNothing)
{
    // 3.0e38 is close to the largest float. Even one frame's share, about 5e36, is far beyond an
    // int, so the number to emit has to be bounded by the free places before it can serve as a
    // count.
    for (float rate : { 3.0e38f, -3.0e38f, -1.0f }) {
        SCOPED_TRACE(rate);
        auto system = start(steadyEmitter(rate, 50, 10, ParticleSettings::kForever));
        harness.runFrames(3);
        EXPECT_EQ(system->getParticleCount(), rate > 0 ? 50u : 0u);
    }
}

TEST_F(ParticleFileTest, AFailedReloadKeepsTheSystemAsItWas)
{
    auto system = ParticleSystem::create();
    // A system created without settings is idle until a file has been loaded into it.
    EXPECT_FALSE(system->isActive());
    data.writeFile("p.plist", plist("<key>maxParticles</key><integer>7</integer>"));
    ASSERT_TRUE(system->initWithFile("p.plist"));
    // The failed load must leave both the settings and the running state of the earlier one, which
    // the next two checks read.
    EXPECT_FALSE(system->initWithFile("nothing.plist"));
    EXPECT_EQ(system->getTotalParticles(), 7);
    EXPECT_TRUE(system->isActive());
}

TEST_F(ParticleFileTest, AFileIsReadOnceForEveryEffectShowingIt)
{
    const auto emitter = [](int maxParticles) {
        return plist("<key>maxParticles</key><integer>" + std::to_string(maxParticles) + "</integer>");
    };
    data.writeFile("fx/once.plist", emitter(7));
    // The system made here is gone at the end of the line, so the 7 found later comes from the
    // cache and not from a living effect.
    ASSERT_TRUE(ParticleSystem::create("fx/once.plist"));
    // Changes the file under the same name, which makes a second read visible as 9.
    data.writeFile("fx/once.plist", emitter(9));
    auto again = ParticleSystem::create("fx/once.plist");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->getSettings().maxParticles, 7) << "the file was read again";

    // Purging is what makes a changed file take effect: the next create reads it again and gets 9.
    sk::ParticleSettingsCache::purge();
    auto fresh = ParticleSystem::create("fx/once.plist");
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->getSettings().maxParticles, 9);
}

} // namespace
