/*
 * Runs each request as a curl transfer on one shared multi handle, which update advances once per
 * call without waiting for the network. A request only adds its transfer to the list; update later
 * collects results, reports progress and lets finish fill in the response and call the listener.
 * Even a transfer that fails to start takes this path, so a listener is not called from within
 * request.
 */
#include "platform/net/Http.hpp"

#include "platform/base/EventBus.hpp"
#include "platform/files/Files.hpp"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>

namespace platform {

// Curl keeps pointers to this object and to the request's body, so a transfer stays at one heap
// address until it is destroyed.
struct Http::Transfer {
    HttpRequest request;
    Listener listener;
    std::size_t maxBytes;
    CURLM* multi;
    CURL* curl = curl_easy_init();
    curl_slist* headers = nullptr;
    HttpResponse response = {};
    std::optional<CURLcode> result = {};
    curl_off_t reportedBytes = 0;

    ~Transfer() {
        // The handle must leave the multi handle before its cleanup, and the header list must
        // outlast the handle that uses it.
        curl_multi_remove_handle(multi, curl);
        curl_easy_cleanup(curl);
        curl_slist_free_all(headers);
    }

    void start(long timeout) {
        constexpr long maxRedirects = 5;
        // A request that starts on https may not be redirected to plain http.
        const char* redirectsAllowed = request.url.starts_with("https:") ? "https" : "http,https";

        curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, redirectsAllowed);
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(curl, CURLOPT_MAXREDIRS, maxRedirects);
        curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeout);
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_NOPROXY, "localhost,127.0.0.1");
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Transfer::receive);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
        if (request.body) {
            headers = curl_slist_append(headers, ("Content-Type: " + request.contentType).c_str());
            curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
            // The explicit size lets a body contain zero bytes, at which curl would otherwise
            // stop. Setting the fields also makes the request a POST.
            curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request.body->size()));
            curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body->data());
        }
        if (curl_multi_add_handle(multi, curl) != CURLM_OK)
            result = CURLE_FAILED_INIT;
    }

    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* self) {
        Transfer& transfer = *static_cast<Transfer*>(self);
        // Taking fewer bytes than offered makes curl abort with a write error, which finish
        // reports as an answer that is too large.
        if (transfer.response.body.size() + count > transfer.maxBytes)
            return 0;
        transfer.response.body.append(bytes, count);
        return count;
    }

    void reportProgress() {
        curl_off_t done = 0;
        curl_off_t total = 0;
        curl_easy_getinfo(curl, request.body ? CURLINFO_SIZE_UPLOAD_T : CURLINFO_SIZE_DOWNLOAD_T, &done);
        curl_easy_getinfo(curl, request.body ? CURLINFO_CONTENT_LENGTH_UPLOAD_T : CURLINFO_CONTENT_LENGTH_DOWNLOAD_T,
                          &total);
        // Calls the listener only when the amount has changed. An unknown total is not positive,
        // so 5000 bytes done are then reported as 5000 of 5000.
        if (std::exchange(reportedBytes, done) != done && request.onProgress)
            request.onProgress(done, std::max(total, done));
    }
};

Http::Http(Files& files, EventBus& events) : _files(files), _events(events) {}

Http::~Http() {
    // The transfers detach themselves from the multi handle, so they must go before it. Their
    // listeners are not called.
    _transfers.clear();
    curl_multi_cleanup(_multi);
}

void Http::request(HttpRequest request, Listener listener) {
    // Most runs never use the network, so it is not set up before it is needed.
    if (!_multi)
        _multi = curl_multi_init();
    _transfers.emplace_back(new Transfer{std::move(request), std::move(listener), maxResponseBytes, _multi});
    _transfers.back()->start(timeout);
}

bool Http::isBusy() const {
    return !_transfers.empty();
}

void Http::update() {
    if (!isBusy())
        return;

    int count = 0;
    curl_multi_perform(_multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(_multi, &count))
        for (const auto& transfer : _transfers)
            if (message->msg == CURLMSG_DONE && transfer->curl == message->easy_handle)
                transfer->result = message->data.result;

    // The list is emptied before the loop because a listener may call request, which appends to
    // it. Unfinished transfers move back in; finished ones are destroyed with the old list.
    for (auto& transfer : std::exchange(_transfers, {})) {
        _events.guard([&] { transfer->reportProgress(); });
        if (transfer->result)
            _events.guard([&] { finish(*transfer); });
        else
            _transfers.push_back(std::move(transfer));
    }
}

// The first failure that applies gives the error: the transfer, then the status, then the saving.
// A 404 therefore saves nothing, but its body still reaches the listener along with the error.
void Http::finish(Transfer& transfer) {
    HttpResponse& response = transfer.response;
    long status = 0;
    curl_easy_getinfo(transfer.curl, CURLINFO_RESPONSE_CODE, &status);
    response.status = int(status);

    if (transfer.result == CURLE_WRITE_ERROR)
        response.error = "The answer is too large";
    else if (transfer.result != CURLE_OK)
        response.error = curl_easy_strerror(*transfer.result);
    else if (status / 100 != 2)
        response.error = fmt::format("The server answered with status {}", status);
    else if (transfer.request.saveAs && !_files.write(*transfer.request.saveAs, response.body))
        response.error = _files.lastError();

    if (transfer.listener)
        transfer.listener(response);
}

} // namespace platform
