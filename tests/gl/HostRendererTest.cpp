// The host's --renderer flag end to end: a flown level-13 run's last frame, written by
// --screenshot with the GL renderer and with the software renderer, passes the comparison; and
// the window host on a virtual X display draws through GL, not the SDL fallback.
#include "tests/support/PictureCompare.h"
#include "tests/support/ScratchDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// Runs the host headless; its exit status.
int runHost(const std::string& renderer, const std::string& dir)
{
    const std::string command = std::string(SKYLARK_HOST) + " --headless --renderer " + renderer
        + " --level 13 --autoplay --frames 600 --time 1700000000 --device-id picture-test"
        + " --analytics-url http://127.0.0.1:1/ --data-dir " + dir + "/data-" + renderer + " --screenshot "
        + dir + "/" + renderer + ".png 2>/dev/null";
    return std::system(command.c_str());
}

TEST(HostRenderer, GlAndSoftwareScreenshotsOfAFlownRunAgree)
{
    sk::test::ScratchDir dir;
    ASSERT_EQ(runHost("gl", dir.root()), 0);
    ASSERT_EQ(runHost("software", dir.root()), 0);
    const Picture gl = loadPicture(dir.root() + "/gl.png");
    const Picture software = loadPicture(dir.root() + "/software.png");
    ASSERT_EQ(gl.width, 640);
    ASSERT_EQ(gl.height, 960);
    EXPECT_TRUE(picturesAgree(gl, software, "host-level-13"));
}

bool onPath(const std::string& program)
{
    return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

TEST(HostRenderer, WindowOnAVirtualDisplayDrawsWithGl)
{
    if (!onPath("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed (tools/install-deps.sh installs it)";
    sk::test::ScratchDir dir;
    const std::string command = "xvfb-run -a -s '-screen 0 1024x1280x24' " + std::string(SKYLARK_HOST)
        + " --renderer gl --frames 90 --time 1700000000 --device-id window-test --analytics-url "
          "http://127.0.0.1:1/"
        + " --data-dir " + dir.root() + "/data --screenshot " + dir.root() + "/window.png 2>" + dir.root()
        + "/stderr.txt";
    ASSERT_EQ(std::system(command.c_str()), 0) << sk::test::readText(dir.root() + "/stderr.txt");
    const std::string errors = sk::test::readText(dir.root() + "/stderr.txt");
    EXPECT_EQ(errors.find("drawing with the SDL renderer"), std::string::npos) << errors;
    EXPECT_EQ(errors.find("GlesRenderer:"), std::string::npos) << errors;
    const Picture shot = loadPicture(dir.root() + "/window.png");
    ASSERT_EQ(shot.width, 640);
    ASSERT_EQ(shot.height, 960);
    // The splash, not an empty frame: the picture holds many colours.
    size_t differing = 0;
    for (size_t i = 4; i < shot.rgba.size(); i += 4)
        differing += shot.rgba[i] != shot.rgba[0] || shot.rgba[i + 1] != shot.rgba[1]
            || shot.rgba[i + 2] != shot.rgba[2];
    EXPECT_GT(differing, shot.rgba.size() / 8);
}

} // namespace
