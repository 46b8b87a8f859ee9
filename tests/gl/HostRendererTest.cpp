// The host's --renderer flag end to end: a flown level-13 run's last frame, written by
// --screenshot with the GL renderer and with the software renderer, passes the comparison.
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

} // namespace
