#include "online/ContentServer.h"

namespace {

// SKYLARK_PACK_BASE_URL comes from the build: the folder that holds the built pack.
std::string& baseUrlSetting()
{
    static std::string url = ContentServer::getDefaultBaseUrl();
    return url;
}

} // namespace

const std::string& ContentServer::getBaseUrl()
{
    return baseUrlSetting();
}

void ContentServer::setBaseUrl(std::string url)
{
    baseUrlSetting() = std::move(url);
}

const std::string& ContentServer::getDefaultBaseUrl()
{
    static const std::string url = SKYLARK_PACK_BASE_URL;
    return url;
}

std::string ContentServer::getPackageUrl()
{
    return getBaseUrl() + "sklk/2/download.zip";
}
