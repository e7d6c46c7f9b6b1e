/*
 * Sends requests to small servers on the loopback address and checks the responses that the engine
 * delivers. A request returns before its answer is there, and the callback runs while the engine
 * waits for the network.
 */
#include "platform/net/Http.hpp"
#include "tests/support/HeadlessEngine.hpp"
#include "tests/support/LoopbackServer.hpp"

#include <gtest/gtest.h>

namespace platform {
namespace {

using test::LoopbackServer;

struct HttpTest : testing::Test {
    test::HeadlessEngine engine;

    HttpResponse fetch(HttpRequest request) {
        std::vector<HttpResponse> responses;
        engine->http.request(std::move(request), [&](const HttpResponse& response) { responses.push_back(response); });
        // The callback must not run inside request itself. It holds a reference to responses, so
        // the wait below also has to finish before this method returns.
        EXPECT_TRUE(responses.empty());
        engine.waitForNetwork();
        EXPECT_EQ(responses.size(), 1u);
        return responses.at(0);
    }
};

TEST_F(HttpTest, PostsABodyAndSavesTheAnswer) {
    const LoopbackServer server(
        [](const auto& request) { return LoopbackServer::Reply{request.method + request.body}; });
    std::size_t sent = 0;
    // No method is set, so the body alone makes this a POST. The progress ends at 2, the length of
    // "{}".
    const HttpResponse response = fetch({.url = server.url() + "/up",
                                         .body = "{}",
                                         .saveAs = Path::temporary("answer"),
                                         .onProgress = [&](std::size_t done, std::size_t) { sent = done; }});

    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(sent, 2u);
    EXPECT_EQ(server.requests().at(0).contentType, "application/json");
    EXPECT_EQ(engine->files.read(Path::temporary("answer")), "POST{}");
}

TEST_F(HttpTest, EveryKindOfFailureIsAnErrorAndSavesNothing) {
    const LoopbackServer missing({.body = "Not here", .status = 404});
    const LoopbackServer slow({.delayMilliseconds = 600});
    const LoopbackServer wordy({.body = std::string(5000, 'x')});
    // The temporary server is gone at the end of this statement, so nothing listens at its address
    // any more.
    const std::string closed = LoopbackServer(LoopbackServer::Reply{}).url();
    engine->http.timeout = 200;
    engine->http.maxResponseBytes = 1000;

    // The limits above fail two of these: 600 ms exceeds 200, and 5000 bytes exceed 1000. The
    // https entry swaps the scheme on the address of a plain HTTP server.
    for (const std::string& url : {missing.url(), slow.url(), wordy.url(), closed, std::string("file:///etc/passwd"),
                                   "https" + missing.url().substr(4), std::string()}) {
        EXPECT_TRUE(fetch({.url = url, .saveAs = Path::temporary("answer")}).isError()) << url;
        EXPECT_FALSE(engine->files.exists(Path::temporary("answer"))) << url;
    }
}

} // namespace
} // namespace platform
