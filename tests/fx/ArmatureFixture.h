#pragma once
// Armature files written into a temporary resource root: one sprite sheet
// ("hero/hero.plist" + ".png" with the frames body.png 20 x 10, arm.png 10 x 30 and
// hat.png 8 x 8) and the armature "hero" in both forms, "hero/hero.xml" and
// "hero/hero.ExportJson", which describe the same model.

#include "tests/support/GameHarness.h"
#include "tests/support/TempDataDir.h"

#include <gtest/gtest.h>

#include <string>

class ArmatureFixture : public testing::Test {
protected:
    ArmatureFixture();
    ~ArmatureFixture() override;

    // Loads "hero/hero.xml" with its sheet; true on success.
    bool loadXml();
    bool loadJson();

    GameHarness harness;
    sk::test::TempDataDir data;
    sk::RefPtr<sk::Node> root;
};

extern const char* const kHeroXml;
extern const char* const kHeroJson;
