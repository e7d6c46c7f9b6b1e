#pragma once

#include <string>

namespace platform {
class Value;
}

namespace brondel {

/// The addresses of the online services. One whose host is not configured is empty, and nothing is sent to it.
struct Endpoints {
    static constexpr const char* configFile = "game/config/endpoints.cfg";

    /// From the decoded `configFile`. A host without a scheme is reached by HTTPS.
    explicit Endpoints(const platform::Value& config);

    std::string errorLog;
    std::string cloudUpload;
    std::string cloudDownload;
    std::string feedback;
    std::string promotion;
    /// This game's identifier in the promotion network.
    std::string promotionId;
    /// The folder from which the exported page of hints takes its pictures.
    std::string hintPictures;
};

} // namespace brondel
