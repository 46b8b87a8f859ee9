/*
 * A local HTTP server that stores analytics events, answers redemption codes and serves a zip
 * pack. The constructor registers the routes, start opens the store, binds the port and runs the
 * accept loop on its own thread, and the destructor stops and joins it. Both POST handlers parse
 * the JSON body and check its signature before they use any of it. Handlers run off the caller's
 * thread and share store_ and options_.
 */
#include "tools/devserver/DevServer.h"

#include "online/CompactJson.h"
#include "online/OnlineSettings.h"
#include "online/PostRequest.h"
#include "tools/devserver/RedemptionCodes.h"

#include <chrono>
#include <ctime>
#include <fstream>
#include <iterator>
#include <utility>

namespace devserver {

namespace {

// Gives an empty string for a missing member, a wrong type or a parent that isn't an object, so
// callers can chain lookups on untrusted shapes. The object check must come first, as JsonCpp
// rejects a name lookup on other types such as arrays.
std::string stringMember(const Json::Value& object, const char* name)
{
    if (!object.isObject()) return "";
    const Json::Value& member = object[name];
    return member.isString() ? member.asString() : "";
}

// Whether the body's "MD5" is the signature of its post id and app name under
// the signing settings. The server reads requests in plain mode only.
bool isSigned(const Json::Value& body)
{
    if (!body.isObject()) return false;
    const Json::Value& info = body["POST_INFO"];
    const std::string signature = stringMember(info, "MD5");
    // A missing or non-string MD5 reads as empty and is refused before anything is compared.
    return !signature.empty()
        && signature
        == requestSignature(
            stringMember(info, "post_id"), stringMember(info, "appname"), OnlineSettings::signingPassword());
}

void refuse(httplib::Response& response)
{
    response.status = 403;
    response.set_content("bad signature", "text/plain");
}

} // namespace

DevServer::DevServer(Options options)
    : options_(std::move(options))
{
    // The handlers capture this, so the server must stay at the same address while they can run.
    server_.Post(
        "/analytics/", [this](const auto& request, auto& response) { handleAnalytics(request, response); });
    server_.Post(
        "/redemption/", [this](const auto& request, auto& response) { handleRedemption(request, response); });
    server_.Get("/sklk/2/download.zip",
        [this](const auto& request, auto& response) { handleDownload(request, response); });
}

DevServer::~DevServer()
{
    // Stopping has to come first: the thread ends when the accept loop does, and join would
    // otherwise wait for it. Without a started thread there is nothing to join.
    server_.stop();
    if (thread_.joinable()) thread_.join();
}

bool DevServer::start(int port)
{
    if (!store_.open(options_.dbFile)) return false;
    // Port 0 lets the system pick a free one, and port_ keeps the real number. Binding happens
    // before the thread starts, so a port that can't be bound is reported to the caller here.
    port_ = port == 0 ? server_.bind_to_any_port("127.0.0.1")
                      : (server_.bind_to_port("127.0.0.1", port) ? port : -1);
    if (port_ <= 0) return false;
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // stop() is ignored until the accept loop runs, so wait for it (bounded).
    for (int i = 0; i < 5000 && !server_.is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return server_.is_running();
}

// Blocks until the accept loop ends. The thread is no longer joinable afterwards, so the
// destructor skips its own join.
void DevServer::wait()
{
    if (thread_.joinable()) thread_.join();
}

void DevServer::handleAnalytics(const httplib::Request& request, httplib::Response& response)
{
    const Json::Value body = parseJson(request.body);
    if (!isSigned(body)) return refuse(response);
    const std::string deviceId = stringMember(body["POST_INFO"], "device_id");
    const Json::Value& data = body["POST_DATA"];
    if (data.isObject()) {
        // Each member name is an event kind and its value a list: two kinds with three events
        // apiece make six records. Members that aren't arrays are passed over.
        for (const std::string& kind : data.getMemberNames()) {
            const Json::Value& list = data[kind];
            if (!list.isArray()) continue;
            for (const Json::Value& event : list)
                store_.addEvent({ kind, deviceId, writeCompactJson(event) });
        }
    }
    // A signed request gets this answer even when it held no events.
    response.set_content("0", "text/plain");
}

void DevServer::handleRedemption(const httplib::Request& request, httplib::Response& response)
{
    const Json::Value body = parseJson(request.body);
    if (!isSigned(body)) return refuse(response);
    const std::string code = stringMember(body["POST_DATA"], "redemption_code");
    const std::string deviceId = stringMember(body["POST_INFO"], "device_id");
    // The current time is passed in along with the store, so the answer is worked out from its
    // arguments.
    response.set_content(redemptionAnswer(code, deviceId, std::time(nullptr), store_), "application/json");
}

void DevServer::handleDownload(const httplib::Request&, httplib::Response& response)
{
    // Opened anew for each request, so a replaced pack is served without a restart. An unset path
    // or an unreadable file gives 404.
    std::ifstream pack(options_.packFile, std::ios::binary);
    if (options_.packFile.empty() || !pack) {
        response.status = 404;
        return;
    }
    response.set_content(std::string(std::istreambuf_iterator<char>(pack), {}), "application/zip");
}

} // namespace devserver
