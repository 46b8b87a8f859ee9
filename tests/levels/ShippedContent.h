#pragma once
// The game's own content, read where it is installed in the repository: the
// language folder and the level tables on the resource search path, an empty
// save store, and the managers built from them as at start-up.

#include "engine/base/Log.h"
#include "tests/support/TempDataDir.h"

#include <gtest/gtest.h>

#include <string>

class ShippedContent : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // The repository root, ending with "/".
    static std::string sourceDir();

private:
    sk::test::TempDataDir dataDir; // the save store
    sk::LogSink previousLogSink;
};
