#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace test {

/// A web server on this machine that answers as it is told, and remembers what it was asked.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        std::string path;
        /// The path and query as they were sent.
        std::string target;
        std::map<std::string, std::string> query;
        std::string contentType;
        std::string body;
    };

    struct Reply {
        std::string body = {};
        int status = 200;
        int delayMilliseconds = 0;
    };

    /// The handler runs on the server's thread, one request at a time.
    explicit LoopbackServer(std::function<Reply(const Request&)> handler);
    explicit LoopbackServer(Reply reply);
    ~LoopbackServer();

    /// "http://127.0.0.1:" and the port.
    std::string url() const;
    std::vector<Request> requests() const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

} // namespace test
