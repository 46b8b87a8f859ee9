#pragma once
// One blocking libcurl transfer for the level-pack download, on the calling thread with its
// own easy handle. Redirects are followed and no signals are used (it runs on a worker).

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

struct TransferLimits {
    // The transfer is abandoned when it stays below `lowSpeedBytesPerSecond`
    // for `lowSpeedSeconds`.
    long lowSpeedBytesPerSecond = 1;
    long lowSpeedSeconds = 5;
    // 0: no limit of its own for connecting.
    long connectTimeoutSeconds = 0;
    // The whole transfer; 0: no limit.
    long totalSeconds = 0;
    // A body announced or arriving longer than this fails the transfer; 0: no limit.
    uint64_t maxBytes = 0;
};

// Receives each block of the body; false aborts the transfer.
using TransferSink = std::function<bool(const char* data, size_t size)>;
// Bytes received and expected so far (expected is 0 while unknown).
using TransferProgress = std::function<void(int64_t received, int64_t expected)>;

// True when the whole body arrived; an HTTP error status is a failed transfer, and so is one
// that passes `limits` or sees `cancel` set (checked at least once a second).
bool fetchUrl(const std::string& url, const TransferLimits& limits, const TransferSink& sink,
    const TransferProgress& progress, const std::atomic<bool>& cancel);
