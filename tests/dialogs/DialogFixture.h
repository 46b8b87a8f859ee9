#pragma once
// A screen under test with a dialog over it: the real director headless, an empty profile in a
// temporary data directory, and a phone side that answers as the desktop does and records which
// platform services were asked for. The screen counts its back keys and the touches that reach
// its full-screen panel; owner callbacks are counted by name.

#include "tests/support/GameHarness.h"
#include "ui/base/BaseLayer.h"
#include "ui/dialogs/CallbackDialogLayer.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

class OwnerScreen : public BaseLayer {
public:
    bool init() override;
    void keyBackClicked() override { ++backKeys; }

    int backKeys = 0;
    int touchesBelow = 0; // touches that ended on the screen's own panel
};

class DialogTest : public testing::Test {
protected:
    DialogTest();
    ~DialogTest() override;

    // A callback that counts its calls under `name` in `calls`.
    DialogCallback callback(const std::string& name);
    int callCount(const std::string& name) const;
    // Platform services asked for, by Java method name.
    int platformCalls(const std::string& method) const;

    // Centre of the named widget in design points; fails the test when there is none.
    sk::Vec2 centreOf(const std::string& name) const;
    void tapWidget(const std::string& name);
    // Long enough for a dialog's closing animation to end.
    void runClosing() { harness.runSeconds(0.5f); }
    // Effects the audio backend was asked to play, in order.
    std::vector<std::string> effectsPlayed() const;
    void setSound(bool on);
    // The file of the picture the named image or button shows ("" without one).
    std::string pictureOf(const std::string& name) const;
    std::string pictureOf(const sk::Node* widget) const;

    GameHarness harness;
    sk::RefPtr<OwnerScreen> screen;
    std::vector<std::string> javaCalls;

private:
    std::map<std::string, int> calls_;
};
