/*
 * Builds the service addresses once from the configured hosts, so that the rest of the program can
 * use them as finished strings. The feedback address is taken exactly as configured, with no
 * scheme or path added.
 */
#include "mivra/libs/Endpoints.hpp"

#include "platform/base/Value.hpp"

namespace brondel {
namespace {

std::string addressOf(const platform::Value& configuredHost, const char* path) {
    std::string host = configuredHost.text();
    // Each path begins with its own slash. A host of just "/" becomes empty and so counts as not
    // configured.
    if (host.ends_with('/'))
        host.pop_back();
    if (host.empty())
        return {};
    return (host.find("://") == std::string::npos ? "https://" : "") + host + path;
}

} // namespace

Endpoints::Endpoints(const platform::Value& config)
    : errorLog(addressOf(config["errorHost"], "/brondel/error/log.php")),
      cloudUpload(addressOf(config["cloudHost"], "/brondel/cloud/upload.php")),
      cloudDownload(addressOf(config["cloudHost"], "/brondel/cloud/download.php")),
      feedback(config["feedbackUrl"].text()),
      promotion(addressOf(config["promotionHost"], "/promo")),
      promotionId(config["promotionId"].text()),
      hintPictures(addressOf(config["mediaHost"], "/hints/")) {}

} // namespace brondel
