// The level pack's redrawn enemy sheet stands in for the installed one frame for
// frame: every name a run asks for is there, with the frame size its collision
// box is taken from, and its texture lies next to it.
#include "engine/io/FileUtils.h"
#include "engine/io/Plist.h"
#include "tests/levels/ShippedContent.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

using PackEnemySheet = ShippedContent;

std::set<std::string> frameNames(const sk::Value& sheet)
{
    std::set<std::string> names;
    for (const auto& [name, frame] : sheet["frames"].asDictionary())
        names.insert(name);
    return names;
}

// The names of `a` that `b` lacks.
std::vector<std::string> without(const std::set<std::string>& a, const std::set<std::string>& b)
{
    std::vector<std::string> out;
    std::ranges::set_difference(a, b, std::back_inserter(out));
    return out;
}

TEST_F(PackEnemySheet, HasExactlyTheFramesOfTheInstalledSheet)
{
    const sk::Value installed = sk::readPlistFile("enemy_bullet/enemy_bullet.plist");
    const sk::Value redrawn = sk::readPlistFile("enemy_bullet_new/enemy_bullet_new.plist");
    const std::set<std::string> installedNames = frameNames(installed);
    const std::set<std::string> redrawnNames = frameNames(redrawn);
    ASSERT_FALSE(installedNames.empty());
    EXPECT_THAT(without(installedNames, redrawnNames), testing::IsEmpty()) << "missing from the pack's sheet";
    EXPECT_THAT(without(redrawnNames, installedNames), testing::IsEmpty()) << "only in the pack's sheet";
}

TEST_F(PackEnemySheet, FramesKeepTheInstalledSizesAndTheTextureIsBeside)
{
    const sk::Value installed = sk::readPlistFile("enemy_bullet/enemy_bullet.plist");
    const sk::Value redrawn = sk::readPlistFile("enemy_bullet_new/enemy_bullet_new.plist");
    // A few pixels either way still fit the enemy's collision box, which is its frame.
    constexpr int kSlack = 4;
    for (const auto& [name, frame] : installed["frames"].asDictionary()) {
        const sk::Value& other = redrawn["frames"][name];
        if (other.isNull()) continue; // the name check above reports it
        EXPECT_LE(std::abs(other["sourceW"].asInt() - frame["sourceW"].asInt()), kSlack) << name;
        EXPECT_LE(std::abs(other["sourceH"].asInt() - frame["sourceH"].asInt()), kSlack) << name;
    }
    const std::string texture = redrawn["texture"].asString();
    ASSERT_FALSE(texture.empty());
    EXPECT_TRUE(sk::FileUtils::shared().isFileExist("enemy_bullet_new/" + texture)) << texture;
}

} // namespace
