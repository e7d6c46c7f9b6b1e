#pragma once

#include "platform/files/Path.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace platform {

class EventBus;
class Files;

struct HttpResponse {
    /// 0 when no answer came.
    int status = 0;
    std::string body;
    /// Why the request failed, in words; empty for a whole answer with a 2xx status.
    std::string error;

    bool isError() const { return !error.empty(); }
};

struct HttpRequest {
    std::string url;
    /// With a body the request is a POST.
    std::optional<std::string> body = {};
    std::string contentType = "application/json";
    /// Where to keep the answer. Nothing is written unless the request succeeds.
    std::optional<Path> saveAs = {};
    std::function<void(std::size_t transferred, std::size_t estimated)> onProgress = {};
};

/// HTTP and verified HTTPS that never block a frame.
class Http {
public:
    using Listener = std::function<void(const HttpResponse&)>;

    Http(Files& files, EventBus& events);
    ~Http();

    /// The listener is called exactly once, on a later frame, unless the program ends first.
    void request(HttpRequest request, Listener listener);
    bool isBusy() const;

    /// In real milliseconds, for the whole of a request.
    long timeout = 20'000;
    std::size_t maxResponseBytes = std::size_t(16) << 20;

    void update();

private:
    struct Transfer;

    void finish(Transfer& transfer);

    Files& _files;
    EventBus& _events;
    void* _multi = nullptr;
    std::vector<std::unique_ptr<Transfer>> _transfers;
};

} // namespace platform
