#pragma once
// The pet and achievement screens over an owner screen: the dialog suites' fixture with the
// language folder first on the search path, as the app has it, plus the content managers,
// dropped after each test so the next one starts from an empty profile.

#include "tests/dialogs/DialogFixture.h"

#include <string>

class ScreenTest : public DialogTest {
protected:
    ~ScreenTest() override;

    int coins() const;
    void setCoins(int coins);
    // The text of the bitmap-font label `name` below the named widget `parent`.
    std::string textIn(const std::string& parent, const std::string& name) const;
    // The widget `name` below the named widget `parent`; fails the test when there is none.
    sk::Widget* widgetIn(const std::string& parent, const std::string& name) const;
    // The picture file shown by a widget found with widgetIn.
    std::string pictureIn(const std::string& parent, const std::string& name) const;
    // Reads the content managers back from the save store, as a new start would.
    void restart() const;
};
