#pragma once
// A cpp-httplib server on 127.0.0.1 at a free port, serving from its own thread
// while it is in scope. Register routes on `server` before calling start().

#include <httplib.h>

#include <chrono>
#include <string>
#include <thread>

namespace sk::test {

class LocalHttpServer {
public:
    ~LocalHttpServer()
    {
        server.stop();
        if (thread_.joinable()) thread_.join();
    }

    // True once the server accepts connections.
    bool start()
    {
        port_ = server.bind_to_any_port("127.0.0.1");
        if (port_ <= 0) return false;
        thread_ = std::thread([this] { server.listen_after_bind(); });
        // stop() is ignored until the accept loop runs, so wait for it (bounded).
        for (int i = 0; i < 5000 && !server.is_running(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return server.is_running();
    }

    std::string url(const std::string& path) const
    {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

    httplib::Server server;

private:
    int port_ = -1;
    std::thread thread_;
};

} // namespace sk::test
