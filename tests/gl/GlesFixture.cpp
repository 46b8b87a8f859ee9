/*
 * Brings the launched game to a chosen scene and draws that scene through either renderer for
 * comparison. A test first calls startRenderers, then one of the show methods, which launch the
 * game and run it until the scene is in place, and then bothAgree or drawWith. The show methods
 * only change the harness's running scene; drawWith picks up whatever scene is running at that
 * moment. Failed assertions in these void methods return to the caller, so a test that must stop
 * there has to check for fatal failures itself.
 */
#include "tests/gl/GlesFixture.h"

#include "engine/fx/ParticleSystem.h"
#include "engine/loop/Director.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "ui/dialogs/TipDialogLayer.h"
#include "ui/maps/SelectLevelLayer.h"
#include "ui/screens/AchievementDialogLayer.h"
#include "ui/startup/HomeLayer.h"

namespace {

// Whether a visible additive particle system with living particles is under `node`.
bool showsAdditiveParticles(const sk::Node& node)
{
    // A hidden node ends the search for its whole subtree, so particles under an invisible parent
    // do not count.
    if (!node.isVisible()) return false;
    const auto* particles = dynamic_cast<const sk::ParticleSystem*>(&node);
    if (particles && particles->isBlendAdditive() && particles->getParticleCount() > 0) return true;
    for (const sk::RefPtr<sk::Node>& child : node.getChildren())
        if (showsAdditiveParticles(*child)) return true;
    return false;
}

} // namespace

void GlesFixture::startRenderers(sk::Size frame)
{
    context = sk::EglPbufferContext::create(frame);
    // The skip returns from this function only; called from SetUp, it also keeps the test body
    // from running.
    if (!context) GTEST_SKIP() << "no EGL display or OpenGL ES 2.0 context on this machine";
    gl = std::make_unique<sk::GlesRenderer>(frame, sk::GlesRenderer::Target::Surface);
    ASSERT_TRUE(gl->isReady());
    software = std::make_unique<sk::OffscreenRenderer>(frame);
    ASSERT_TRUE(software->isReady());
}

void GlesFixture::drawWith(sk::Renderer& renderer)
{
    sk::Scene* scene = harness.runningScene();
    ASSERT_NE(scene, nullptr);
    renderer.drawFrame(*scene, harness.director().getDesignToFrameTransform());
}

testing::AssertionResult GlesFixture::bothAgree(const std::string& name)
{
    // No harness step runs between the two draws, so both renderers see the scene in the same
    // state.
    drawWith(*gl);
    drawWith(*software);
    return picturesAgree(pictureOf(*gl), pictureOf(*software), name);
}

void GlesFixture::showHome(sk::Size frame)
{
    launch(frame);
    launchInto([] { return HomeLayer::create(); });
    harness.runSeconds(1);
}

void GlesFixture::showLevelRunWithParticles(sk::Size frame)
{
    launch(frame, { 13, true });
    harness.runSeconds(3);
    // The wait ends at the first moment living additive particles are visible, so the frame drawn
    // next exercises that blend.
    ASSERT_TRUE(harness.runUntil([this] { return showsAdditiveParticles(*harness.runningScene()); }, 1200))
        << "no additive particles in flight";
}

void GlesFixture::showDialogOverScrollView(sk::Size frame)
{
    launch(frame);
    launchInto([] { return SelectLevelLayer::create(); });
    auto* map = screenOf<BaseLayer>();
    ASSERT_NE(map, nullptr);
    const auto dialog = AchievementDialogLayer::create(map, {});
    ASSERT_NE(dialog, nullptr);
    dialog->DoModal();
    harness.runSeconds(1);
}

void GlesFixture::showTipSpotlight(sk::Size frame)
{
    showHome(frame);
    const auto tip = TipDialogLayer::create(screenOf<BaseLayer>(), [] {});
    ASSERT_NE(tip, nullptr);
    tip->setBlackBgWithCircleTransparentArea({ 320, 300 }, 90);
    tip->DoModal();
    harness.runFrames(2);
}

void GlesFixture::showRenderTexture(sk::Size frame)
{
    showHome(frame);
    const auto target = sk::RenderTexture::create(400, 300);
    ASSERT_NE(target, nullptr);
    const auto picture = sk::Sprite::create("role_bullet/role_bullet.png");
    ASSERT_NE(picture, nullptr);
    picture->setPosition(120, 150);
    picture->setRotation(30);
    picture->setScale(2);
    const auto glow = sk::DrawNode::create();
    glow->setBlendMode(sk::BlendMode::Additive);
    // The dots overlap, with centres about 45 apart and radii of 80 and 60, so additive light also
    // lands on additive light.
    glow->drawDot({ 260, 150 }, 80, { 0.2f, 0.4f, 1, 0.6f });
    glow->drawDot({ 300, 170 }, 60, { 1, 0.3f, 0.2f, 0.6f });
    target->clear(0.1f, 0.1f, 0.2f, 0.8f);
    target->drawNode(*picture);
    // The glow comes after the picture because an additive blend adds to what is already in the
    // target.
    target->drawNode(*glow);
    target->setPosition(320, 500);
    target->setRotation(-12);
    harness.runningScene()->addChild(target, 100);
    harness.runFrames(1);
}

std::string sizeName(sk::Size frame)
{
    // The casts drop the decimals std::to_string would print for a float ("640.000000"); gtest
    // also rejects a dot in a parameterised test's name.
    return std::to_string(static_cast<int>(frame.width)) + "x"
        + std::to_string(static_cast<int>(frame.height));
}
