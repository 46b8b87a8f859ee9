#include "tests/support/GameHarness.h"

#include "engine/io/FileUtils.h"
#include "engine/io/UserDefault.h"

#include <cstdlib>
#include <memory>

namespace {

sk::FakeClock* installFakeClock(sk::TimeValue start)
{
    auto clock = std::make_unique<sk::FakeClock>(start);
    sk::FakeClock* raw = clock.get();
    sk::Clock::install(std::move(clock));
    return raw;
}

sk::Director& freshDirector(sk::Size frameSize)
{
    sk::Director::purge();
    sk::Director& director = sk::Director::shared();
    director.setFrameSize(frameSize);
    director.setDesignResolutionSize(640, 960, sk::ResolutionPolicy::NoBorder);
    return director;
}

// Fresh file state: the repository's assets as the resource root (CTest tells
// where the sources are), and `dataDir` as the writable directory.
void resetFiles(const std::string& dataDir)
{
    sk::UserDefault::purge();
    sk::FileUtils::purge();
    sk::FileUtils& files = sk::FileUtils::shared();
    if (const char* source = std::getenv("SKYLARK_SOURCE_DIR"))
        files.setResourceRoots({ std::string(source) + "/assets" });
    files.setWritablePath(dataDir);
}

sk::SilentAudioEngine* installSilentAudio()
{
    auto audio = std::make_unique<sk::SilentAudioEngine>();
    sk::SilentAudioEngine* raw = audio.get();
    sk::AudioEngine::install(std::move(audio));
    return raw;
}

} // namespace

GameHarness::GameHarness(sk::Size frameSize, sk::TimeValue start)
    : clock_(installFakeClock(start))
    , loop_(freshDirector(frameSize), clock_)
    , audio_(installSilentAudio())
{
    resetFiles(dataDir_.root());
}

GameHarness::~GameHarness()
{
    sk::Director::purge();
    sk::AudioEngine::end();
    sk::UserDefault::purge();
    sk::FileUtils::purge();
    sk::Clock::install(nullptr);
}

sk::Scene* GameHarness::show(sk::Node* layer)
{
    const sk::RefPtr<sk::Scene> scene = sk::Scene::create();
    scene->addChild(layer);
    director().replaceScene(scene);
    return scene;
}

void GameHarness::runFrames(int count)
{
    for (int i = 0; i < count; ++i)
        loop_.runFrame();
}

bool GameHarness::runUntil(const std::function<bool()>& done, int maxFrames)
{
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        loop_.runFrame();
    }
    return done();
}

void GameHarness::postAndRun(sk::TouchPhase phase, sk::Vec2 point, int id)
{
    director().postTouch(phase, id, point);
    loop_.runFrame();
}

void GameHarness::touchDown(sk::Vec2 point, int id)
{
    postAndRun(sk::TouchPhase::Began, point, id);
}

void GameHarness::touchMove(sk::Vec2 point, int id)
{
    postAndRun(sk::TouchPhase::Moved, point, id);
}

void GameHarness::touchUp(sk::Vec2 point, int id)
{
    postAndRun(sk::TouchPhase::Ended, point, id);
}

void GameHarness::touchCancel(sk::Vec2 point, int id)
{
    postAndRun(sk::TouchPhase::Cancelled, point, id);
}

void GameHarness::tap(sk::Vec2 point, int id)
{
    touchDown(point, id);
    touchUp(point, id);
}

void GameHarness::drag(sk::Vec2 from, sk::Vec2 to, int steps, int id)
{
    touchDown(from, id);
    for (int i = 1; i <= steps; ++i)
        touchMove(from + (to - from) * (static_cast<float>(i) / steps), id);
    touchUp(to, id);
}

void GameHarness::backKey()
{
    director().postBackKey();
    loop_.runFrame();
}

sk::Node* GameHarness::find(const std::function<bool(const sk::Node&)>& match) const
{
    std::vector<sk::Node*> pending;
    if (sk::Node* root = runningScene()) pending.push_back(root);
    while (!pending.empty()) {
        sk::Node* node = pending.back();
        pending.pop_back();
        if (match(*node)) return node;
        const auto& children = node->getChildren();
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            pending.push_back(*it);
    }
    return nullptr;
}
