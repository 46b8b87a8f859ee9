#pragma once
// The game's own content, read where it is installed in the repository: the
// language folder and the level tables on the resource search path, an empty
// save store, and the managers built from them as at start-up.

#include "tests/support/LogCapture.h"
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
    // Without a phone side every device lookup logs a line; keep the output readable.
    sk::test::LogCapture quiet;
    sk::test::TempDataDir dataDir; // the save store
};
