#pragma once
// A CursorTextField of 200 x 120 (three lines of the size-30 font) centred at
// (320, 480) on a running screen; typing goes through the input method as the
// host feeds it.

#include "tests/support/GameHarness.h"
#include "ui/widgets/CursorTextField.h"

#include <gtest/gtest.h>

#include <string>

class TextFieldTest : public ::testing::Test {
protected:
    static constexpr sk::Vec2 kCentre { 320, 480 };
    static constexpr sk::Size kArea { 200, 120 };

    TextFieldTest();

    // The width of `text` in the field's font.
    float widthOf(const std::string& text) const { return field_->getTextDimension(text).width; }
    float lineHeight() const { return field_->getTextDimension("test").height; }

    GameHarness harness_;
    sk::RefPtr<CursorTextField> field_;
};
