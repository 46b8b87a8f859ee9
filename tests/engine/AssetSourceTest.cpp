// The same content tree as a folder and as an APK-shaped zip ("assets/" inside) must answer
// every lookup alike: search path order, the level pack (a real folder) over the installed
// files, missing files, nested folders, folders that share a file's name.
#include "engine/io/ArchiveSource.h"
#include "engine/io/DirectorySource.h"
#include "engine/io/FileUtils.h"

#include "tests/support/LogCapture.h"
#include "tests/support/ScratchDir.h"
#include "tests/support/ZipBuilder.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using sk::test::ScratchDir;

struct SourceLookupCase {
    const char* what;
    std::vector<std::string> installed; // files of the content tree; each holds its own name
    std::vector<std::string> pack; // files below the writable "download" folder
    std::vector<std::string> searchPaths; // "@" stands for the pack folder
    const char* name;
    std::string expected; // "base/<file>", "pack/<file>" or "" for no match
};

const SourceLookupCase kCases[] = {
    { "language folder first", { "en/x.png", "x.png" }, {}, { "en" }, "x.png", "base/en/x.png" },
    { "falls back to the root", { "x.png" }, {}, { "en" }, "x.png", "base/x.png" },
    { "search paths in order", { "a/x.png", "b/x.png" }, {}, { "b", "a" }, "x.png", "base/b/x.png" },
    { "pack over base", { "en/x.png", "x.png" }, { "x.png" }, { "@", "en" }, "x.png", "pack/x.png" },
    { "pack language folder first", { "en/x.png" }, { "en/x.png", "x.png" }, { "@/en", "@", "en" }, "x.png",
        "pack/en/x.png" },
    { "empty pack falls through", { "en/x.png" }, {}, { "@", "en" }, "x.png", "base/en/x.png" },
    { "missing file", { "y.png" }, {}, { "en" }, "x.png", "" },
    { "nested folders", { "ui/a/b/x.png" }, {}, { "en" }, "ui/a/b/x.png", "base/ui/a/b/x.png" },
    { "nested below the language", { "en/ui/a/x.png", "ui/a/x.png" }, {}, { "en" }, "ui/a/x.png",
        "base/en/ui/a/x.png" },
    { "a folder named like the file", { "en/x.png/inner.png", "x.png" }, {}, { "en" }, "x.png",
        "base/x.png" },
    { "a folder is no file", { "ui/a/x.png" }, {}, { "en" }, "ui/a", "" },
    { "dots inside the name", { "ui/x.png" }, {}, { "en" }, "ui/../ui/./x.png", "base/ui/x.png" },
    { "up from the language folder stays inside", { "x.png" }, {}, { "en" }, "../x.png", "base/x.png" },
    { "no climbing out", { "x.png" }, {}, { "en" }, "../../x.png", "" },
};

// One case against one kind of source; answers are written as "base/..." or "pack/...".
class Lookups {
public:
    Lookups(const SourceLookupCase& c, bool archive)
    {
        for (const std::string& f : c.pack)
            dir_.writeFile("data/download/" + f, "pack/" + f);
        files_.setWritablePath(dir_.path("data"));
        std::shared_ptr<const sk::AssetSource> source;
        if (archive) {
            std::vector<sk::test::ZipEntry> entries { { "assets/" }, { "res/x.png", "outside the prefix" } };
            for (const std::string& f : c.installed)
                entries.push_back({ "assets/" + f, "base/" + f });
            EXPECT_FALSE(sk::test::buildZip(dir_.path("game.apk"), entries).empty());
            source = std::make_shared<sk::ArchiveSource>(dir_.path("game.apk"), "assets/");
        } else {
            for (const std::string& f : c.installed)
                dir_.writeFile("assets/" + f, "base/" + f);
            source = std::make_shared<sk::DirectorySource>(dir_.path("assets"));
        }
        baseRoot_ = source->root();
        files_.setResourceSources({ source });
        std::vector<std::string> paths;
        for (const std::string& p : c.searchPaths)
            paths.push_back(p.starts_with("@") ? dir_.path("data/download") + p.substr(1) : p);
        files_.setSearchPaths(paths);
    }

    // The answer in "base/..." / "pack/..." form, checked against the file's content.
    std::string lookup(const std::string& name) const
    {
        const std::string full = files_.fullPathForFilename(name);
        if (full.empty()) return "";
        std::string answer = full;
        if (full.starts_with(baseRoot_ + "/")) answer = "base/" + full.substr(baseRoot_.size() + 1);
        const std::string pack = dir_.path("data/download/");
        if (full.starts_with(pack)) answer = "pack/" + full.substr(pack.size());
        EXPECT_EQ(files_.getStringFromFile(name), answer) << "read through the name";
        EXPECT_EQ(files_.getStringFromFile(full), answer) << "read through the full path";
        EXPECT_TRUE(files_.isFileExist(name));
        return answer;
    }

    const sk::FileUtils& files() const { return files_; }

private:
    ScratchDir dir_;
    sk::FileUtils files_;
    std::string baseRoot_;
};

TEST(AssetSource, FolderAndArchiveGiveTheSameAnswers)
{
    for (const SourceLookupCase& c : kCases) {
        SCOPED_TRACE(c.what);
        const Lookups folder(c, false);
        const Lookups archive(c, true);
        EXPECT_EQ(folder.lookup(c.name), c.expected);
        EXPECT_EQ(archive.lookup(c.name), c.expected);
        if (c.expected.empty()) {
            EXPECT_FALSE(archive.files().isFileExist(c.name));
            EXPECT_EQ(archive.files().getDataFromFile(c.name), std::nullopt);
        }
    }
}

TEST(AssetSource, ArchivePathsWorkLikeFolderPaths)
{
    ScratchDir dir;
    const std::string bytes("\x89PNG\0\r\n", 7);
    ASSERT_FALSE(sk::test::buildZip(dir.path("game.apk"),
        { { "assets/ui/sheet.plist", "sheet" }, { "assets/ui/sheet.png", bytes }, { "lib/x.so", "so" } })
                     .empty());
    auto archive = std::make_shared<sk::ArchiveSource>(dir.path("game.apk"), "assets");
    EXPECT_EQ(archive->root(), dir.path("game.apk/assets"));
    EXPECT_EQ(archive->fileCount(), 2u);
    sk::FileUtils files;
    files.setResourceSources({ archive });

    // A sheet's texture is found beside the sheet's full path, as in a folder.
    const std::string sheet = files.fullPathForFilename("ui/sheet.plist");
    const std::string texture = sheet.substr(0, sheet.rfind('/')) + "/sheet.png";
    const auto data = files.getDataFromFile(texture);
    ASSERT_TRUE(data);
    EXPECT_EQ(std::string(data->begin(), data->end()), bytes);
    EXPECT_FALSE(files.isFileExist("lib/x.so"));
    EXPECT_FALSE(files.isFileExist(dir.path("game.apk/lib/x.so")));
}

TEST(AssetSource, AnArchiveThatCannotBeOpenedHoldsNothing)
{
    ScratchDir dir;
    dir.writeFile("broken.apk", "not a zip");
    sk::test::LogCapture log;
    for (const char* name : { "broken.apk", "missing.apk" }) {
        sk::ArchiveSource archive(dir.path(name), "assets/");
        EXPECT_FALSE(archive.isOpen());
        EXPECT_FALSE(archive.isFile("x.png"));
        EXPECT_EQ(archive.read("x.png"), std::nullopt);
    }
    EXPECT_EQ(log.lines().size(), 2u);
}

} // namespace
