#pragma once
// One blocking libcurl transfer; private to HttpClient's worker thread.

#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <atomic>

namespace sk {

class CurlTransfer {
public:
    // `cancel` aborts a running transfer as soon as libcurl reports progress.
    CurlTransfer(const HttpTimeouts& timeouts, const std::atomic<bool>& cancel);
    ~CurlTransfer();
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    // Performs `response.request` and fills in the rest of `response`.
    void perform(HttpResponse& response);

private:
    const HttpTimeouts timeouts_;
    const std::atomic<bool>& cancel_;
    // One handle for the worker's lifetime keeps connections alive between requests.
    CURL* curl_;
};

} // namespace sk
