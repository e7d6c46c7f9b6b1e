/*
 * Sends a document as JSON to one address and fetches one by ID from another. Both directions go
 * through `transfer`, which turns a missing address into an error answer and counts the requests
 * under way for the activity indicator. Each caller's handler then reduces the raw response to a
 * game ID or a document, or to nothing. An upload also leaves a temporary copy on disk until the
 * endpoint has confirmed it with an ID.
 */
#include "mivra/libs/cloud/Cloud.hpp"

#include "mivra/libs/utilities/Utilities.hpp"
#include "platform/base/Codec.hpp"
#include "platform/base/Log.hpp"
#include "platform/display/Display.hpp"
#include "platform/files/Files.hpp"
#include "platform/net/Http.hpp"
#include "platform/time/Clock.hpp"
#include "platform/time/Scheduler.hpp"

#include <cctype>

namespace brondel {
namespace {

using platform::HttpResponse;
using platform::Path;

/// "0" is the endpoint's refusal; an error page or a notice from a proxy is no ID either.
std::optional<std::string> gameIdIn(const HttpResponse& answer) {
    constexpr std::size_t longestId = 64;
    const std::string id = Utilities::trimWhitespace(answer.body);
    const bool isWord =
        std::ranges::all_of(id, [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; });
    // The word test passes for an empty string, hence the separate check. A body of "ab-12" and a
    // line break yields "ab-12", while "<p>" fails on its brackets.
    if (answer.isError() || id.empty() || id == "0" || id.size() > longestId || !isWord)
        return std::nullopt;
    return id;
}

} // namespace

void Cloud::upload(const Value& document, std::function<void(const std::optional<std::string>&)> onComplete,
                   Progress onProgress) {
    const Path file = Path::temporary(unusedFileName());
    std::string body = document.toJson();
    // A failed write is only logged, because the request carries the text from memory and not from
    // the file.
    if (!engine.files.write(file, body))
        engine.log.warning("File error: {}", engine.files.lastError());

    transfer({.url = _apiUrl.upload, .body = std::move(body), .onProgress = std::move(onProgress)},
             [this, file, onComplete = std::move(onComplete)](const HttpResponse& answer) {
                 const std::optional<std::string> gameId = gameIdIn(answer);
                 // Without a valid ID the file stays behind as the remaining copy of the document.
                 if (gameId)
                     engine.files.remove(file);
                 if (onComplete)
                     onComplete(gameId);
             });
}

void Cloud::download(std::string_view gameId, std::function<void(const Value&)> onComplete, Progress onProgress) {
    const std::string id = Utilities::removeWhitespace(std::string(gameId));
    const bool canAsk = !id.empty() && !_apiUrl.download.empty();
    // An empty address makes `transfer` answer with an error, so a blank ID takes the same path as
    // a failed request.
    transfer({.url = canAsk ? _apiUrl.download + "?id=" + platform::percentEncode(id) : "",
              .onProgress = std::move(onProgress)},
             [onComplete = std::move(onComplete)](const HttpResponse& answer) {
                 const Value document = answer.isError() ? Value() : Value::parse(answer.body);
                 if (onComplete)
                     onComplete(document.isMap() ? document : Value());
             });
}

void Cloud::transfer(platform::HttpRequest request, std::function<void(const HttpResponse&)> onAnswer) {
    if (request.url.empty()) {
        // Deferred through the scheduler, so that the caller never gets its answer inside its own
        // call. The counter is untouched on this path.
        engine.scheduler.performWithDelay(
            0, [onAnswer = std::move(onAnswer)] { onAnswer({.error = "There is no address."}); });
        return;
    }

    // With two overlapping transfers the count runs 1, 2, 1, 0, and the indicator goes off only at
    // the last step.
    engine.display.setActivityIndicator(++_transfersUnderWay > 0);
    engine.http.request(std::move(request), [this, onAnswer = std::move(onAnswer)](const HttpResponse& answer) {
        if (answer.isError())
            engine.log.warning("Network error: {}", answer.error);
        // Counted down before the answer is passed on, so a transfer started by the handler is
        // counted afresh.
        engine.display.setActivityIndicator(--_transfersUnderWay > 0);
        onAnswer(answer);
    });
}

std::string Cloud::unusedFileName() const {
    for (std::int64_t seconds = engine.clock.epochSeconds();; ++seconds)
        if (std::string name = fmt::format("{}.cloud", seconds); !engine.files.exists(Path::temporary(name)))
            return name;
}

} // namespace brondel
