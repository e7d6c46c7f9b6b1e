#include "tests/support/LoopbackServer.hpp"

#include <httplib.h>

#include <mutex>
#include <thread>

namespace test {

struct LoopbackServer::State {
    httplib::Server server;
    int port = 0;
    std::thread thread;
    std::mutex mutex;
    std::vector<Request> requests;
};

LoopbackServer::LoopbackServer(std::function<Reply(const Request&)> handler) : _state(std::make_unique<State>()) {
    const auto serve = [this, handler = std::move(handler)](const httplib::Request& in, httplib::Response& out) {
        // Held while the handler runs, which keeps handlers to one at a time and the reference
        // from back() valid. The handler must therefore not call requests(), which takes the same
        // mutex.
        std::unique_lock lock(_state->mutex);
        _state->requests.push_back({in.method,
                                    in.path,
                                    in.target,
                                    {in.params.begin(), in.params.end()},
                                    in.get_header_value("Content-Type"),
                                    in.body});
        const Reply reply = handler(_state->requests.back());
        // Released before the delay, so that a slow reply holds up neither requests() nor other
        // handlers.
        lock.unlock();

        std::this_thread::sleep_for(std::chrono::milliseconds(reply.delayMilliseconds));
        out.status = reply.status;
        out.set_content(reply.body, "text/plain");
    };
    _state->server.Get(".*", serve).Post(".*", serve).set_keep_alive_max_count(1);
    _state->port = _state->server.bind_to_any_port("127.0.0.1");
    _state->thread = std::thread([this] { _state->server.listen_after_bind(); });
    // The constructor returns only once the server runs, so that a test can ask at once and stop()
    // has a running server to end.
    while (!_state->server.is_running())
        std::this_thread::yield();
}

LoopbackServer::LoopbackServer(Reply reply)
    : LoopbackServer([reply = std::move(reply)](const Request&) { return reply; }) {}

LoopbackServer::~LoopbackServer() {
    // Ends listen_after_bind(), without which join() would wait forever.
    _state->server.stop();
    _state->thread.join();
}

std::string LoopbackServer::url() const {
    return "http://127.0.0.1:" + std::to_string(_state->port);
}

std::vector<LoopbackServer::Request> LoopbackServer::requests() const {
    const std::scoped_lock lock(_state->mutex);
    return _state->requests;
}

} // namespace test
