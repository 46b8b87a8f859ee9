// The gallery's level-pack download panel: the first map's own download, started from its
// "Button_next" offer against a content server on 127.0.0.1, at 0 %, half-way and at each
// error the map reports; and the offer confirmed without a network.
#include "tests/gallery/GalleryScreens.h"

#include "engine/ui/Label.h"
#include "online/DownloadManager.h"
#include "online/OnlineSettings.h"
#include "ui/startup/MapScreens.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace {

using ErrorCode = AssetsManager320::ErrorCode;

// Frames from the confirmed offer to the picture's last wait: the download thread's report
// must have arrived by then.
constexpr int kReportFrames = 360;
// The pack's announced size; the half-way server sends half of it.
constexpr size_t kPackBytes = 8192;
constexpr long kStallSeconds = 60;

DownloadManager& downloads()
{
    return *DownloadManager::sharedDownloadManager();
}

// The content server the game downloads from, as the host's --content-url sets it; set
// before the downloader is built, which takes the URL then.
void aimContent(GalleryDriver& d, const std::string& url)
{
    OnlineSettings::setContentUrl(url);
    d.launchOnce();
}

// The first map at its top end: "Button_next" offers the download, the offer is confirmed.
void startDownload(GalleryDriver& d)
{
    d.showMap(createFirstMapScreen);
    d.tapMapWidget("Button_next");
    d.settle();
    d.tapWidget("Button_ok");
}

void serveStalled(GalleryDriver& d, size_t sentBytes)
{
    d.packServer().serve({ .body = std::string(kPackBytes, 'z'), .stall = true, .stallAfter = sentBytes });
    aimContent(d, d.packServer().baseUrl());
    startDownload(d);
}

// The download, ended by the server or the device, and the map's error message.
void showEndedDownload(GalleryDriver& d)
{
    startDownload(d);
    d.runUntilWithinFrames([] { return !downloads().getIsDownloading(); }, kReportFrames);
    d.settle();
}

std::string percentShown(GalleryDriver& d)
{
    const auto* label = d.harness.findByName<sk::Label>("Label_download");
    return label ? label->getStringValue() : "";
}

} // namespace

std::vector<GalleryScreen> downloadPanelScreens()
{
    return {
        // The server answers with the headers only.
        { "download-0",
            [](GalleryDriver& d) {
                serveStalled(d, 0);
                d.settle();
            },
            kCompactJpegQuality },
        { "download-half",
            [](GalleryDriver& d) {
                serveStalled(d, kPackBytes / 2);
                d.runUntilWithinFrames([&d] { return percentShown(d) == "50%"; }, kReportFrames);
                d.settle();
            },
            kCompactJpegQuality },
        { "download-error-network",
            [](GalleryDriver& d) {
                aimContent(d, d.refusingServer.url());
                showEndedDownload(d);
            },
            kCompactJpegQuality },
        // The temporary package file cannot be made: a folder holds its place.
        { "download-error-create-file",
            [](GalleryDriver& d) {
                aimContent(d, d.packServer().baseUrl());
                std::string storage = downloads().getStoragePath();
                while (!storage.empty() && storage.back() == '/')
                    storage.pop_back();
                const std::filesystem::path blocked = storage + "-update-temp-package.zip";
                std::filesystem::create_directories(blocked);
                std::ofstream(blocked / "kept");
                showEndedDownload(d);
            },
            kCompactJpegQuality },
        { "download-error-uncompress",
            [](GalleryDriver& d) {
                d.packServer().serve({ .body = "no zip archive" });
                aimContent(d, d.packServer().baseUrl());
                showEndedDownload(d);
            },
            kCompactJpegQuality },
        // Nothing is started: the map says there is no network.
        { "download-no-network",
            [](GalleryDriver& d) {
                d.setNetworkAccess("UNKNOWN");
                startDownload(d);
                d.settle();
            },
            kCompactJpegQuality },
        // The game's pack has no version file, so its downloader never finds "no new
        // version" itself: the report comes from the download manager while it runs.
        { "download-error-no-new-version",
            [](GalleryDriver& d) {
                serveStalled(d, 0);
                d.settle();
                downloads().onError(ErrorCode::NoNewVersion);
                d.settle();
            },
            kCompactJpegQuality },
    };
}
