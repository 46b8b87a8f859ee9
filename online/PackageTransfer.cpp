/*
 * Runs one blocking libcurl transfer on the calling thread. curl_easy_perform calls back into
 * writeBlock, which hands each block to the caller's sink, and into reportProgress, which passes
 * on progress and looks at the cancel flag. Both share one Callbacks object on the stack, and
 * either can stop the transfer. On false the sink may already have taken part of the data.
 */
#include "online/PackageTransfer.h"

#include "engine/base/Log.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>
#include <mutex>

namespace {

struct Callbacks {
    const TransferSink& sink;
    const TransferProgress& progress;
    const std::atomic<bool>& cancel;
    const uint64_t maxBytes; // 0: any length
    uint64_t received = 0;
    bool tooLong = false;

    // Once true it stays true, so fetchUrl can still tell after the transfer that length was the
    // reason it stopped.
    bool exceeds(uint64_t bytes)
    {
        tooLong = tooLong || (maxBytes > 0 && bytes > maxBytes);
        return tooLong;
    }
};

struct HandleCleanup {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};

size_t writeBlock(char* data, size_t size, size_t count, void* callbacks)
{
    auto& c = *static_cast<Callbacks*>(callbacks);
    const size_t bytes = size * count;
    c.received += bytes;
    // Returning fewer bytes than were offered makes libcurl fail the transfer. With a limit of 100
    // and 90 received, a block of 20 makes 110 and is dropped before the sink sees it.
    if (c.exceeds(c.received)) return 0;
    return c.sink(data, bytes) ? bytes : 0;
}

// A non-zero answer makes libcurl abandon the transfer.
int reportProgress(void* callbacks, curl_off_t expected, curl_off_t received, curl_off_t, curl_off_t)
{
    auto& c = *static_cast<Callbacks*>(callbacks);
    // The announced length is tested too, so an oversized file can be refused before its data
    // arrives. libcurl gives 0 while the length is unknown, which passes; writeBlock then does the
    // counting.
    if (c.cancel || c.exceeds(uint64_t(std::max<curl_off_t>(expected, 0)))) return 1;
    c.progress(received, expected);
    return 0;
}

} // namespace

bool fetchUrl(const std::string& url, const TransferLimits& limits, const TransferSink& sink,
    const TransferProgress& progress, const std::atomic<bool>& cancel)
{
    static std::once_flag globalInit;
    std::call_once(globalInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    std::unique_ptr<CURL, HandleCleanup> handle(curl_easy_init());
    if (!handle) return false;
    CURL* curl = handle.get();
    Callbacks callbacks { sink, progress, cancel, limits.maxBytes };
    char errorText[CURL_ERROR_SIZE] = {};

    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    // Makes an HTTP status of 400 or above a failure, so an error page is not delivered as the
    // file.
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    // Keeps libcurl from using signals for its timeouts, which is needed when transfers run on
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, limits.lowSpeedBytesPerSecond);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, limits.lowSpeedSeconds);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, limits.connectTimeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, limits.totalSeconds);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, writeBlock);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &callbacks);
    // libcurl calls the progress function only with NOPROGRESS off; without this line cancelling
    // would have no effect.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, reportProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &callbacks);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);

    const CURLcode result = curl_easy_perform(curl);
    // Tested before the result code, because libcurl reports this stop only as a general write or
    // callback error.
    if (callbacks.tooLong) {
        sk::log("AssetsManager320: transfer longer than %llu bytes", (unsigned long long)limits.maxBytes);
        return false;
    }
    if (result != CURLE_OK) {
        sk::log(
            "AssetsManager320: transfer failed: %s", errorText[0] ? errorText : curl_easy_strerror(result));
        return false;
    }
    return true;
}
