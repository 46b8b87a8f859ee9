#pragma once
// A launched game showing one BaseLayer screen that counts its back keys, with
// layout files written to a resource folder of the test.

#include "tests/app/AppFixture.h"
#include "ui/base/BaseLayer.h"

#include <string>

class CountingScreen : public BaseLayer {
public:
    void keyBackClicked() override { ++backKeys; }
    int backKeys = 0;
};

class ScreenTest : public AppTest {
protected:
    // Launches at 640 x 960 (design points are frame pixels) and shows the screen.
    void SetUp() override;
    void writeLayout(const std::string& name, const std::string& json) const;

    sk::RefPtr<CountingScreen> screen;
};
