// Every dialog built from its shipped layout finds all its pictures, fonts and particles.
#include "tests/dialogs/DialogFixture.h"

#include "ui/dialogs/ConfigDialogLayer.h"
#include "ui/dialogs/FailureDialogLayer.h"
#include "ui/dialogs/HelpDialogLayer.h"
#include "ui/dialogs/LoginRewardDialogLayer.h"
#include "ui/dialogs/MessageDialogs.h"
#include "ui/dialogs/PassLevelDialogLayer.h"

#include <gmock/gmock.h>

#include <functional>

namespace {

// Opens the dialogs one after another, lets them run long enough for delayed pictures and
// particles to load, and then searches the log for signs of something missing. The factories are
// lambdas, so a dialog is built only after the one before it has been removed. The log is read
// once at the end and covers the whole test.
TEST_F(DialogTest, EveryDialogFindsWhatItsLayoutNames)
{
    const std::function<sk::RefPtr<BaseDialogLayer>()> dialogs[] = {
        [&] { return Normal2BtnsDialogLayer::create(screen, "a", "b", {}, {}); },
        [&] { return PassLevelDialogLayer::create(screen, 1, 2, 3, 3, {}, {}); },
        [&] { return FailureDialogLayer::create(screen, 1, 2, 3, {}, {}); },
        [&] { return ConfigDialogLayer::create(screen, {}, {}, {}); },
        [&] { return LoginRewardDialogLayer::create(screen, 4, {}); },
        [&] { return HelpDialogLayer::create(screen, {}); },
    };
    for (const auto& create : dialogs) {
        const sk::RefPtr<BaseDialogLayer> dialog = create();
        ASSERT_TRUE(dialog);
        dialog->DoModal();
        harness.runSeconds(2.5f); // stars, bursts and the share check of the pass dialog
        dialog->removeFromParent();
    }
    PassLevelDialogLayer::shareSuccess();
    // Built after a reported share, so that the pictures shown for a paid bonus are loaded too.
    const auto pass = PassLevelDialogLayer::create(screen, 1, 2, 3, 0, {}, {});
    pass->DoModal();
    harness.runSeconds(1.1f);
    // Collects the full log lines, so a failure prints what is missing and not just a count.
    std::vector<std::string> missing;
    for (const std::string& line : harness.logLines()) {
        // The translation table is not the dialogs' to ship.
        if (line.find("information.plist") != std::string::npos) continue;
        for (const char* sign : { "not found", "cannot", "unknown widget" })
            if (line.find(sign) != std::string::npos) missing.push_back(line);
    }
    EXPECT_THAT(missing, testing::IsEmpty());
}

} // namespace
