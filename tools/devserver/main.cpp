// devserver --port N [--pack FILE] [--db FILE]: the analytics, redemption and
// content servers on 127.0.0.1, for playing and testing on one machine.
#include "tools/devserver/DevServer.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

int usage()
{
    std::fprintf(stderr, "usage: devserver [--port N] [--pack FILE] [--db FILE]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    int port = 8765;
    devserver::Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        // Every flag takes a value, so a flag in last place is refused before `argv` is read past
        // its end.
        if (i + 1 >= argc) return usage();
        const std::string value = argv[++i];
        if (flag == "--port") {
            port = std::atoi(value.c_str());
            // `atoi` gives 0 for text without a number, which this range refuses. It also keeps
            // out port 0, with which `start` would pick a free port.
            if (port <= 0 || port > 65535) return usage();
        } else if (flag == "--pack") {
            options.packFile = value;
        } else if (flag == "--db") {
            options.dbFile = value;
        } else {
            return usage();
        }
    }
    // The server gets a copy, so `options.dbFile` is still there for the error message.
    devserver::DevServer server(options);
    if (!server.start(port)) {
        std::fprintf(
            stderr, "devserver: cannot open %s or listen on 127.0.0.1:%d\n", options.dbFile.c_str(), port);
        return 1;
    }
    std::printf(
        "devserver on http://127.0.0.1:%d/ (analytics/, redemption/, sklk/2/download.zip)\n", server.port());
    // Output to a pipe is buffered and `wait` blocks, so without the flush a script would not see
    // the address.
    std::fflush(stdout);
    server.wait();
    return 0;
}
