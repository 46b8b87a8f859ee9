#pragma once
// The game launched as the platform launches it, headless: the renderer entry
// called with a frame size, on the desktop Java side with a chosen music setting,
// analytics pointed at a closed local port. Teardown runs the exit step.

#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>

#include <optional>

class AppTest : public testing::Test {
protected:
    AppTest();
    ~AppTest() override;

    // The first call of the renderer entry (the launch); `music` is the phone's music setting.
    void launch(sk::Size frame = { 640, 960 }, bool music = true);
    // The application's exit step; reads of harness.audio() end here.
    void exitApplication();

    GameHarness harness;
};
