/*
 * Checks file lookup, whole-file reads, and the limits on creating and removing directories, using
 * real files in scratch directories. Lookup combines an ordered list of search paths with an
 * ordered list of resource roots, and a name that matches no file gives an empty path. Directory
 * changes are allowed only strictly below the writable path, judged by where a path really leads
 * after ".." and links are followed, so those tests look at the disk as well as at the return
 * values.
 */
#include "engine/io/FileUtils.h"

#include "tests/support/ScratchDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using sk::test::ScratchDir;

struct LookupCase {
    const char* what;
    std::vector<std::string> files; // relative to the scratch dir; the roots are "A" then "B"
    std::vector<std::string> searchPaths; // a leading "@" stands for the scratch dir
    const char* name;
    std::string expected; // relative to the scratch dir, "" for no match
};

TEST(FileUtils, SearchPathOrder)
{
    // A downloaded pack goes ahead of the installed files: its language folder, then its root. The
    // plain "en" is relative and is tried under each resource root.
    const std::vector<std::string> pack = { "@/W/download/en", "@/W/download", "en" };
    // Search paths are the outer loop and roots the inner one. With A/x.png and B/en/x.png
    // present, "en" is tried in A and then in B before the bare roots, so B/en/x.png wins. In the
    // directory row, writing "inner" turns A/en/x.png into a folder, which lookup passes over in
    // favour of A/x.png.
    const LookupCase cases[] = {
        { "language folder first", { "A/en/x.png", "A/x.png" }, { "en" }, "x.png", "A/en/x.png" },
        { "falls back to the root", { "A/x.png" }, { "en" }, "x.png", "A/x.png" },
        { "search path outranks root order", { "A/x.png", "B/en/x.png" }, { "en" }, "x.png", "B/en/x.png" },
        { "roots in order", { "A/en/x.png", "B/en/x.png" }, { "en" }, "x.png", "A/en/x.png" },
        { "absolute search path first", { "W/download/en/x.png", "W/download/x.png", "A/en/x.png" }, pack,
            "x.png", "W/download/en/x.png" },
        { "pack root before installed language folder", { "W/download/x.png", "A/en/x.png" }, pack, "x.png",
            "W/download/x.png" },
        { "empty pack falls through", { "A/x.png" }, pack, "x.png", "A/x.png" },
        { "nested name", { "B/ui/a/x.png" }, { "en" }, "ui/a/x.png", "B/ui/a/x.png" },
        { "a directory never matches", { "A/en/x.png/inner", "A/x.png" }, { "en" }, "x.png", "A/x.png" },
        { "missing", { "A/y.png" }, { "en" }, "x.png", "" },
    };
    for (const LookupCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A new directory and a new FileUtils per row, so no file or setting from one case can
        // satisfy the next.
        ScratchDir dir;
        for (const std::string& f : c.files)
            dir.writeFile(f, "x");
        sk::FileUtils files;
        files.setResourceRoots({ dir.path("A"), dir.path("B") });
        std::vector<std::string> paths;
        // substr(2) drops the "@/" prefix, turning "@/W/download" into "W/download" below the
        // scratch directory.
        for (const std::string& p : c.searchPaths)
            paths.push_back(p.starts_with("@") ? dir.path(p.substr(2)) : p);
        files.setSearchPaths(paths);
        // An empty expectation has to be kept apart, since dir.path("") would give the scratch
        // directory itself and not "no match".
        EXPECT_EQ(files.fullPathForFilename(c.name), c.expected.empty() ? "" : dir.path(c.expected));
    }
}

TEST(FileUtils, AddSearchPathFrontAndBack)
{
    sk::FileUtils files;
    files.setSearchPaths({ "en" });
    files.addSearchPath("/w/download", true);
    // Each front insertion goes ahead of the earlier ones, so a caller adds the language folder
    // after the pack root to have it searched first.
    files.addSearchPath("/w/download/en", true);
    files.addSearchPath("extra");
    EXPECT_EQ(
        files.searchPaths(), (std::vector<std::string> { "/w/download/en", "/w/download", "en", "extra" }));
}

TEST(FileUtils, ReadsWholeFilesAndMissingGivesNothing)
{
    ScratchDir dir;
    // The explicit length is needed because a plain literal would end at the null byte. The null,
    // the CRLF and the 0xff byte must all come back unchanged, in the string form and the data
    // form alike.
    const std::string bytes("a\0b\r\n\xff", 6);
    const std::string absolute = dir.writeFile("A/data.bin", bytes);
    sk::FileUtils files;
    files.setResourceRoots({ dir.path("A") });

    EXPECT_EQ(files.getStringFromFile("data.bin"), bytes);
    EXPECT_EQ(files.getStringFromFile(absolute), bytes);
    const auto data = files.getDataFromFile("data.bin");
    ASSERT_TRUE(data);
    EXPECT_EQ(std::string(data->begin(), data->end()), bytes);
    EXPECT_TRUE(files.isFileExist("data.bin"));

    // A missing file gives nullopt and not an empty value, so callers can tell it from a file that
    // is empty.
    EXPECT_EQ(files.getStringFromFile("missing.txt"), std::nullopt);
    EXPECT_EQ(files.getDataFromFile("missing.txt"), std::nullopt);
    EXPECT_EQ(files.getStringFromFile(dir.path("A/missing.txt")), std::nullopt);
    EXPECT_EQ(files.fullPathForFilename(""), "");
    EXPECT_FALSE(files.isFileExist("missing.txt"));
}

// A writable dir "data", a sibling "outside" holding a file, a link data/escape -> outside
// and a dangling link data/dangling -> outside/later.
class FileUtilsConfinement : public testing::Test {
protected:
    void SetUp() override
    {
        // Comes first because it creates "data", and the links made below need that folder to
        // exist.
        files.setWritablePath(dir.path("data"));
        dir.writeFile("outside/keep.txt", "keep");
        fs::create_directory_symlink(dir.path("outside"), dir.path("data/escape"));
        fs::create_directory_symlink(dir.path("outside/later"), dir.path("data/dangling"));
    }
    bool outsideIntact() const { return sk::test::readText(dir.path("outside/keep.txt")) == "keep"; }

    ScratchDir dir;
    sk::FileUtils files;
};

TEST_F(FileUtilsConfinement, WritablePathIsCreatedAndEndsWithSlash)
{
    EXPECT_EQ(files.getWritablePath(), dir.path("data") + "/");
    EXPECT_TRUE(files.isDirectoryExist(files.getWritablePath()));
}

TEST_F(FileUtilsConfinement, CreateAndRemoveRefuseEverythingOutside)
{
    struct Case {
        const char* relative;
        bool allowed;
    };
    // "data" and "data/." name the writable directory itself, which may not be made or removed.
    // "data2/made" begins with the same letters but is a sibling. "data/escape/made" looks inside
    // by name, yet its link leads out. "data/../data/again" leaves and comes back, so it is
    // accepted.
    const Case cases[] = {
        { "data/download", true },
        { "data/download/en/deep", true },
        { "data/../data/again", true },
        { "data", false },
        { "data/.", false },
        { "data/download/../../outside/made", false },
        { "outside/made", false },
        { "data2/made", false },
        { "data/escape/made", false },
        { "data/escape/../../outside/made", false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.relative);
        const std::string path = dir.path(c.relative);
        // The check and both operations must agree. In an allowed row the directory is made and
        // then removed again, so creation and removal each do real work.
        EXPECT_EQ(files.isInsideWritablePath(path), c.allowed);
        EXPECT_EQ(files.createDirectory(path), c.allowed);
        EXPECT_EQ(files.removeDirectory(path), c.allowed);
    }
    // The first two normally exist and the last does not, but the answer is the same: location
    // decides, not existence.
    for (const char* absolute : { "/", "/tmp", "/etc/skylark-never" }) {
        SCOPED_TRACE(absolute);
        EXPECT_FALSE(files.createDirectory(absolute));
        EXPECT_FALSE(files.removeDirectory(absolute));
    }
    // A false return alone wouldn't show that nothing was touched, so the disk is checked too.
    EXPECT_FALSE(fs::exists(dir.path("outside/made")));
    EXPECT_FALSE(fs::exists(dir.path("outside/later")));
    EXPECT_FALSE(fs::exists(dir.path("data2")));
    EXPECT_TRUE(outsideIntact());
    EXPECT_TRUE(files.isDirectoryExist(files.getWritablePath()));
}

TEST_F(FileUtilsConfinement, RemovalIsRecursiveAndRemovesLinksAsLinks)
{
    const std::string storage = dir.path("data/download");
    dir.writeFile("data/download/en/map/level.csv", "1,2");
    dir.writeFile("data/download/top.txt", "t");
    // Removal must delete these links without going through them; if it followed the first,
    // keep.txt would be lost.
    fs::create_directory_symlink(dir.path("outside"), storage + "/en/linked");
    fs::create_symlink(dir.path("outside/keep.txt"), storage + "/file-link");

    EXPECT_TRUE(files.removeDirectory(storage));
    // symlink_status doesn't follow links, so even a dangling link left at this path would be
    // noticed.
    EXPECT_FALSE(fs::exists(fs::symlink_status(storage)));
    EXPECT_TRUE(outsideIntact());
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dir.path("data/escape"))));
    EXPECT_TRUE(files.removeDirectory(storage)) << "an absent directory is already removed";
}

TEST(FileUtils, WithoutWritablePathNothingIsConfinedInside)
{
    // With no writable path set there is no place to be inside of, so creation is refused even in
    // the temp folder.
    sk::FileUtils files;
    EXPECT_EQ(files.getWritablePath(), "");
    EXPECT_FALSE(files.createDirectory("/tmp/anything"));
}

} // namespace
