#include "online/PackageTransfer.h"

#include "engine/base/Log.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace {

struct Callbacks {
    const TransferSink& sink;
    const TransferProgress& progress;
};

struct HandleCleanup {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};

size_t writeBlock(char* data, size_t size, size_t count, void* callbacks)
{
    const size_t bytes = size * count;
    return static_cast<Callbacks*>(callbacks)->sink(data, bytes) ? bytes : 0;
}

int reportProgress(void* callbacks, curl_off_t expected, curl_off_t received, curl_off_t, curl_off_t)
{
    static_cast<Callbacks*>(callbacks)->progress(received, expected);
    return 0;
}

} // namespace

bool fetchUrl(const std::string& url, const TransferLimits& limits, const TransferSink& sink,
    const TransferProgress& progress)
{
    static std::once_flag globalInit;
    std::call_once(globalInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    std::unique_ptr<CURL, HandleCleanup> handle(curl_easy_init());
    if (!handle) return false;
    CURL* curl = handle.get();
    Callbacks callbacks { sink, progress };
    char errorText[CURL_ERROR_SIZE] = {};

    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, limits.lowSpeedBytesPerSecond);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, limits.lowSpeedSeconds);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, limits.connectTimeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, writeBlock);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &callbacks);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, reportProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &callbacks);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);

    const CURLcode result = curl_easy_perform(curl);
    if (result != CURLE_OK) {
        sk::log(
            "AssetsManager320: transfer failed: %s", errorText[0] ? errorText : curl_easy_strerror(result));
        return false;
    }
    return true;
}
