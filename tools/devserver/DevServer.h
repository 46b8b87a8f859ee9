#pragma once
// The development server: stands in for the maker's three servers on 127.0.0.1.
//   POST /analytics/            signed analytics upload; stores the events, answers "0"
//   POST /redemption/           signed redemption request; answers {"result": ..., "items": [...]}
//   GET  /sklk/2/download.zip   the level pack file
// Requests whose signature does not match the signing settings get status 403.

#include "tools/devserver/EventStore.h"

#include <httplib.h>

#include <string>
#include <thread>

namespace devserver {

struct Options {
    // The level pack served for download; empty: the download answers 404.
    std::string packFile;
    // The SQLite file of received events and redemptions.
    std::string dbFile = ":memory:";
};

class DevServer {
public:
    explicit DevServer(Options options);
    // Stops serving and joins the server thread.
    ~DevServer();
    DevServer(const DevServer&) = delete;
    DevServer& operator=(const DevServer&) = delete;

    // Opens the database, binds 127.0.0.1:`port` (0 picks a free port) and serves
    // from a thread. False when the database cannot be opened or the port bound.
    bool start(int port);
    int port() const { return port_; }
    // Blocks until the server stops.
    void wait();

    EventStore& store() { return store_; }

private:
    void handleAnalytics(const httplib::Request& request, httplib::Response& response);
    void handleRedemption(const httplib::Request& request, httplib::Response& response);
    void handleDownload(const httplib::Request& request, httplib::Response& response);

    Options options_;
    EventStore store_;
    httplib::Server server_;
    std::thread thread_;
    int port_ = -1;
};

} // namespace devserver
