#pragma once
// A running headless director whose resources come from a temporary folder
// (for fixture files) and then from the repository's assets.

#include "tests/support/GameHarness.h"
#include "tests/support/TempDataDir.h"

#include <gtest/gtest.h>

#include <string>

class UiTest : public ::testing::Test {
protected:
    UiTest();
    ~UiTest() override;

    // Writes a fixture file below the temporary resource folder.
    void write(const std::string& name, const std::string& content) const { files_.writeFile(name, content); }
    // Copies a shipped asset (a real picture) to a fixture name.
    void copyAsset(const std::string& asset, const std::string& name) const;
    // Log lines containing `text`.
    size_t logCount(const std::string& text) const;

    GameHarness harness_;

private:
    sk::test::TempDataDir files_;
};
