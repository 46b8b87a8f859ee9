/*
 * Performs requests one after another on a reused libcurl easy handle. perform() sets the options
 * afresh, then blocks while the callbacks collect the body and poll the cancel flag; afterwards it
 * resets the handle and turns the outcome into a status and either success or an error text. The
 * options point into the request and at locals of perform(), so these must stay alive until the
 * reset.
 */
#include "engine/net/detail/CurlTransfer.h"

#include <algorithm>
#include <mutex>

namespace sk {

namespace {

struct BodySink {
    std::string& body;
    const size_t maxBytes; // 0: any length
    bool tooLong = false;
};

size_t appendBody(char* data, size_t size, size_t count, void* sinkPointer)
{
    auto& sink = *static_cast<BodySink*>(sinkPointer);
    const size_t bytes = size * count;
    // The room left is the limit minus the bytes held, clamped so the unsigned subtraction cannot
    // wrap. With a limit of 10 and 8 bytes held, a chunk of 2 fits; a chunk of 3 is refused whole
    // and the body stays at 8.
    if (sink.maxBytes > 0 && bytes > sink.maxBytes - std::min(sink.maxBytes, sink.body.size())) {
        sink.tooLong = true;
        return 0; // libcurl aborts the transfer
    }
    sink.body.append(data, bytes);
    return bytes;
}

// A non-zero return makes libcurl end the transfer with CURLE_ABORTED_BY_CALLBACK, which perform()
// reports as cancelled.
int abortWhenCancelled(void* cancel, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return static_cast<const std::atomic<bool>*>(cancel)->load() ? 1 : 0;
}

class HeaderList {
public:
    explicit HeaderList(const std::vector<std::string>& lines)
    {
        // Large bodies would otherwise wait for a "100 Continue" first.
        add("Expect:");
        for (const auto& line : lines)
            add(line.c_str());
    }
    ~HeaderList() { curl_slist_free_all(list_); }
    HeaderList(const HeaderList&) = delete;
    HeaderList& operator=(const HeaderList&) = delete;

    curl_slist* get() const { return list_; }

private:
    void add(const char* line)
    {
        // On failure curl_slist_append returns null and leaves the old list as it was, so list_
        // changes only on success and the destructor can still free it.
        if (curl_slist* grown = curl_slist_append(list_, line)) list_ = grown;
    }

    curl_slist* list_ = nullptr;
};

void setMethodAndBody(CURL* curl, const HttpRequest& request)
{
    // Post and Put send a body even when it is empty, Delete only when there is one. Setting the
    // post fields makes libcurl use POST, so Put and Delete replace the method name afterwards.
    const bool sendsBody = request.method == HttpMethod::Post || request.method == HttpMethod::Put
        || (request.method == HttpMethod::Delete && !request.body.empty());
    if (sendsBody) {
        // An explicit size lets the body hold zero bytes. libcurl does not copy the data, so the
        // request must keep it unchanged during the transfer.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
    }
    if (request.method == HttpMethod::Put) curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, "PUT");
    if (request.method == HttpMethod::Delete) curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, "DELETE");
}

} // namespace

CurlTransfer::CurlTransfer(const HttpTimeouts& timeouts, const std::atomic<bool>& cancel)
    : timeouts_(timeouts)
    , cancel_(cancel)
{
    // Global set-up is not safe to race with other threads starting transfers.
    static std::once_flag globalInit;
    std::call_once(globalInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    curl_ = curl_easy_init();
}

CurlTransfer::~CurlTransfer()
{
    if (curl_) curl_easy_cleanup(curl_);
}

void CurlTransfer::perform(HttpResponse& response)
{
    if (!curl_) {
        response.errorText = "libcurl could not start";
        return;
    }
    const HttpRequest& request = response.request;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    HeaderList headers(request.headers);

    curl_easy_setopt(curl_, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl_, CURLOPT_HTTPHEADER, headers.get());
    setMethodAndBody(curl_, request);
    curl_easy_setopt(curl_, CURLOPT_FOLLOWLOCATION, request.followRedirects ? 1L : 0L);
    // Signals cannot interrupt a worker thread safely; time-outs bound every wait instead.
    curl_easy_setopt(curl_, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl_, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeouts_.connect.count()));
    curl_easy_setopt(curl_, CURLOPT_TIMEOUT_MS, static_cast<long>(timeouts_.total.count()));
    curl_easy_setopt(curl_, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl_, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl_, CURLOPT_WRITEFUNCTION, appendBody);
    BodySink sink { response.body, request.maxBodyBytes };
    curl_easy_setopt(curl_, CURLOPT_WRITEDATA, &sink);
    // Progress reporting is off by default; without this line abortWhenCancelled would not be
    // called.
    curl_easy_setopt(curl_, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl_, CURLOPT_XFERINFOFUNCTION, abortWhenCancelled);
    curl_easy_setopt(curl_, CURLOPT_XFERINFODATA, &cancel_);
    curl_easy_setopt(curl_, CURLOPT_ERRORBUFFER, errorBuffer);

    const CURLcode result = curl_easy_perform(curl_);
    long status = 0;
    curl_easy_getinfo(curl_, CURLINFO_RESPONSE_CODE, &status);
    // Drops every option (pointers into this request and frame); keeps live connections.
    curl_easy_reset(curl_);

    response.responseCode = status > 0 ? status : HttpResponse::kNoHttpAnswer;
    // Tested first because refusing a chunk also makes the transfer fail with a write error, which
    // would hide the real reason.
    if (sink.tooLong) {
        response.errorText = "answer longer than " + std::to_string(request.maxBodyBytes) + " bytes";
    } else if (result == CURLE_ABORTED_BY_CALLBACK) {
        response.errorText = "cancelled";
    } else if (result != CURLE_OK) {
        // libcurl may leave the buffer empty, in which case the general text for the result code
        // is used.
        response.errorText = errorBuffer[0] ? errorBuffer : curl_easy_strerror(result);
    } else if (status < 200 || status > 299) {
        response.errorText = "HTTP status " + std::to_string(status);
    } else {
        response.succeed = true;
    }
}

} // namespace sk
