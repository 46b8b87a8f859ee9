#pragma once
// The game launched as the phone launches it, headless, with a phone side whose mobile
// operator the test picks and which notes every platform service asked for. Screens
// are found in the running scene by type; widgets by name.

#include "app/LaunchOptions.h"
#include "tests/support/GameHarness.h"
#include "tests/support/RefusingPort.h"

#include "ui/base/BaseLayer.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class StartupTest : public testing::Test {
protected:
    StartupTest();
    ~StartupTest() override;

    // The first renderer-entry call, as the host makes it with `options`.
    void launch(sk::Size frame = { 640, 960 }, const LaunchOptions& options = {});
    // The operator the phone reports from now on, as the analytics uploader takes it.
    void setOperator(const std::string& mobileOperator);
    using ScreenFactory = std::function<sk::RefPtr<BaseLayer>()>;
    // Launches (once), sets the operator and the first-start flag, then shows the screen `create` builds
    // alone in a screen scene.
    void launchInto(
        const ScreenFactory& create, const std::string& mobileOperator = "", bool firstStart = false);
    void setFirstStart(bool first);
    // The network access type the phone reports from now on ("UNKNOWN": no network).
    void setNetworkAccess(const std::string& access);
    void setSound(bool on);
    // The second map's level pack as if downloaded (from the sources' pack/).
    void installLevelPack();

    // The first layer of type T in the running scene, or null.
    template <class T> T* screenOf() const
    {
        sk::Scene* scene = harness.runningScene();
        if (!scene) return nullptr;
        for (const sk::RefPtr<sk::Node>& child : scene->getChildren())
            if (auto* layer = dynamic_cast<T*>(child.get())) return layer;
        return nullptr;
    }
    int platformCalls(const std::string& method) const;
    // Centre of the named node in design points; fails the test when there is none.
    sk::Vec2 centreOf(const std::string& name) const;
    void tapWidget(const std::string& name) { harness.tap(centreOf(name)); }
    std::vector<std::string> effectsPlayed() const;

    sk::test::RefusingPort analytics;
    GameHarness harness;
    std::vector<std::string> javaCalls;

private:
    std::string mobileOperator_;
    std::optional<std::string> networkAccess_;
    bool launched_ = false;
};
