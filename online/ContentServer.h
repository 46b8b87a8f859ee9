#pragma once
// Where the level pack comes from. The base URL is a setting: the compiled-in default is the
// pack bundled with the build, as a file:// URL, so the download works with no server at all;
// the host overrides it (--content-url) to use a real content server.

#include <string>

class ContentServer {
public:
    ContentServer() = delete;

    // The base URL, ending in "/".
    static const std::string& getBaseUrl();
    static void setBaseUrl(std::string url);
    static const std::string& getDefaultBaseUrl();

    // The archive: base URL + "sklk/2/download.zip".
    static std::string getPackageUrl();
};
