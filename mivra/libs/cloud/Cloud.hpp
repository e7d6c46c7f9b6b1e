#pragma once

#include "mivra/libs/Member.hpp"

namespace platform {
struct HttpRequest;
struct HttpResponse;
} // namespace platform

namespace brondel {

struct CloudUrls {
    std::string upload = {};
    std::string download = {};
};

/// Carries a game document to the cloud endpoint and back. Answers come once, on a later frame; without an
/// address nothing is sent and the answer is a failure.
class Cloud : Member {
public:
    using Progress = std::function<void(std::size_t transferred, std::size_t estimated)>;

    using Member::Member;

    void init(CloudUrls apiUrl = {}) { setAPIUrl(std::move(apiUrl)); }
    void destroy() {}
    void setAPIUrl(CloudUrls apiUrl) { _apiUrl = std::move(apiUrl); }
    const CloudUrls& getAPIUrl() const { return _apiUrl; }

    /// Answers with the game ID, or with nothing when the upload failed or was refused.
    void upload(const Value& document, std::function<void(const std::optional<std::string>& gameId)> onComplete,
                Progress onProgress = {});
    /// Answers with the document, which is absent after any failure. White space in the ID is ignored.
    void download(std::string_view gameId, std::function<void(const Value& document)> onComplete,
                  Progress onProgress = {});

private:
    void transfer(platform::HttpRequest request, std::function<void(const platform::HttpResponse&)> onAnswer);
    std::string unusedFileName() const;

    CloudUrls _apiUrl;
    int _transfersUnderWay = 0;
};

} // namespace brondel
