/*
 * Runs the error log, cloud, feedback and promotion services against a server on the local
 * machine, and the clipboard and Steam wrappers without one. Requests are asynchronous: a test
 * starts one through init() or a call, lets host->waitForNetwork() bring the answer, and then
 * looks at callbacks, files and the requests the server has noted. Files double as a queue, since
 * a record lies on disk until the server confirms it. The promotion tests add a fixture that
 * serves a configuration and a generated picture.
 */
#include "tests/mivra/libs/FoundationFixture.hpp"

#include "mivra/libs/Endpoints.hpp"
#include "mivra/libs/clipboard/Clipboard.hpp"
#include "mivra/libs/cloud/Cloud.hpp"
#include "mivra/libs/error/Error.hpp"
#include "mivra/libs/feedback/Feedback.hpp"
#include "mivra/libs/promo/Promo.hpp"
#include "mivra/libs/steam/Steam.hpp"
#include "platform/base/EventBus.hpp"
#include "platform/display/Display.hpp"
#include "platform/display/Shapes.hpp"
#include "platform/net/Http.hpp"
#include "platform/system/Window.hpp"
#include "tests/support/LoopbackServer.hpp"

namespace test {
namespace {

using platform::Directory;
using Reply = LoopbackServer::Reply;

// Base for the tests that need a network. It adds a loop that runs one attempt against each kind
// of bad answer, with a fresh server for every pass.
class Online : public FoundationTest {
protected:
    /// A refusal, garbage, an error status with a body that would otherwise be good, and a time-out.
    void forEachFailure(const std::string& goodBody, const std::function<void(const std::string& url)>& attempt) {
        for (const Reply& reply : {Reply{"0"}, Reply{""}, Reply{"<html>\xff Busy</html>"},
                                   Reply{std::string(99'999, '[')}, Reply{goodBody, 500}, Reply{goodBody, 200, 300}}) {
            SCOPED_TRACE(reply.body.substr(0, 20));
            // The server lives for one pass only, so the attempt has to wait for the network
            // itself before it returns.
            const LoopbackServer server(reply);
            // Only the reply delayed by 300 ms gets the short limit of 50 ms. The others keep a
            // long one, so that a slow machine does not turn them into time-outs and hide what
            // they are meant to test.
            engine().http.timeout = reply.delayMilliseconds > 0 ? 50 : 20'000;
            attempt(server.url());
        }
        // Requests made after the loop must not inherit the 50 ms limit of the last pass.
        engine().http.timeout = 20'000;
    }
};

TEST_F(Online, NoHostIsShippedAndABareOneIsReachedSecurely) {
    // Joining the five addresses checks in one comparison that each is empty in the shipped
    // configuration.
    const brondel::Endpoints shipped(json(*files().read(brondel::Endpoints::configFile)));
    EXPECT_EQ(shipped.errorLog + shipped.cloudUpload + shipped.cloudDownload + shipped.feedback + shipped.promotion,
              "");
    // A host without a scheme gets https, and its trailing slash is not doubled when the path is
    // added.
    EXPECT_EQ(brondel::Endpoints(json(R"({"errorHost":"a.test/"})")).errorLog, "https://a.test/brondel/error/log.php");
}

TEST_F(Online, AnUnhandledErrorIsRecordedLoggedAndPosted) {
    const LoopbackServer server(Reply{"1"});
    host->expectErrors();
    Brondel->Error.init({server.url(), [](auto) { return json(R"({"stage":"hub", "model":"Mine"})"); }});
    // guard() catches the exception and hands it on as an unhandled error, so the test itself goes
    // on.
    engine().events.guard([] { throw std::runtime_error("no such prop"); });
    // Read the record before waiting for the network: once the server has answered "1" the file is
    // deleted, and nothing would be left to compare with the posted body.
    const std::optional<std::string> record = document("1700000000.error");
    host->waitForNetwork();

    ASSERT_EQ(server.requests().size(), 1U);
    EXPECT_EQ(server.requests()[0].body, record);
    EXPECT_EQ(server.requests()[0].contentType, "application/json");
    EXPECT_EQ(json(*record)["message"], "no such prop");
    EXPECT_EQ(json(*record)["stage"], "hub");
    EXPECT_THAT(filesWith(".error"), IsEmpty());
    // The clock reading 1700000000, also the record's file name, falls in November 2023, hence the
    // year. The lines of the call stack may hold no slash, so a source path in the log would fail
    // the match. The callback's "model" shows up as the Model line.
    EXPECT_THAT(*document("brondel.brondelError"),
                testing::MatchesRegex("\n-{100}\n\n[^\n]+ 2023 - Velmarine no such prop\n"
                                      "std::runtime_error, caught at:\n(\t[^/\n]+\n)+\nApp Version: 1.1.0\n.*"
                                      "\nModel: Mine\n.*\nApp Store: none\n"));
}

TEST_F(Online, ARecordWaitsUntilItIsConfirmedAndNothingElseIsSent) {
    // Names that come close to digits followed by ".error" without fitting: no digits, a further
    // ending, letters instead of digits, a digit after the ending. They must be neither sent nor
    // deleted.
    const auto bystanders = {".error", "1.error.bak", "my.error", "trial and.error1"};
    for (const char* name : bystanders)
        putDocument(name, "private");
    // A callback that throws must not cost the record of the first error. No address is given yet,
    // so the record can only wait on disk.
    Brondel->Error.init({.onError = [](auto) -> Value { throw std::runtime_error("and the callback too"); }});
    Brondel->Error.unhandledError({"broken", " stack traceback:\n here\n"});
    forEachFailure("1", [&](const std::string& url) {
        // A new init() with an address sends the records that still lie on disk. Each bad answer
        // must leave the file there for the next pass.
        Brondel->Error.init({url});
        host->waitForNetwork();
        EXPECT_TRUE(document("1700000000.error"));
    });

    const LoopbackServer server(Reply{"1"});
    Brondel->Error.init({server.url()});
    host->waitForNetwork();
    // One request proves that the failed attempts left no copies and that no bystander was sent.
    // The heading of the stack trace and the blanks around it are cut, which leaves "here".
    ASSERT_EQ(server.requests().size(), 1U);
    EXPECT_EQ(json(server.requests()[0].body)["stackTrace"], "here");
    EXPECT_THAT(filesWith(".error"), testing::UnorderedElementsAreArray(bystanders));
}

TEST_F(Online, WithoutFileWritingOnlyTheListenersHear) {
    Brondel->Error.init({.disableFileWriting = true});
    Value heard;
    const auto listening = Brondel->Error.addEventListener([&](const Value& record, auto) { heard = record; });
    Brondel->Error.unhandledError({"broken"});
    EXPECT_EQ(heard["message"], "broken");
    // An empty search text matches every name, so this asks for no files at all.
    EXPECT_THAT(filesWith(""), IsEmpty());
}

TEST_F(Online, AGameGoesToTheCloudAndComesBackByItsId) {
    std::string stored;
    // A tiny cloud: a POST replaces the stored body and is answered with an id and a newline,
    // which the client has to trim. Any other request gets the stored body back.
    const LoopbackServer server([&stored](const LoopbackServer::Request& request) {
        stored = request.method == "POST" ? request.body : stored;
        return Reply{request.method == "POST" ? "AB12\n" : stored};
    });
    brondel::Cloud& cloud = Brondel->Cloud;
    cloud.init({server.url() + "/up", server.url() + "/down"});
    const Value game = json(R"({"time":5, "data":{"flags":"e30="}})");
    std::optional<std::string> gameId;
    // An upload without a callback is allowed. Each of the two uploads has its own temporary file
    // until its transfer is over.
    cloud.upload(game, {});
    cloud.upload(game, [&](const auto& id) { gameId = id; });
    EXPECT_EQ(filesWith(".cloud", Directory::Temporary).size(), 2U);
    EXPECT_TRUE(engine().display.isActivityIndicatorShown());
    host->waitForNetwork();
    EXPECT_EQ(gameId, "AB12");
    EXPECT_THAT(filesWith(".cloud", Directory::Temporary), IsEmpty());

    Value received;
    // Blanks are removed even from inside the id, and the rest is percent-encoded, so that & and =
    // cannot add a parameter to the query: " AB 12&x=/" becomes AB12%26x%3D%2F.
    cloud.download(" AB 12&x=/\n", [&](const Value& document) { received = document; });
    host->waitForNetwork();
    EXPECT_EQ(received, game);
    EXPECT_EQ(server.requests().back().target, "/down?id=AB12%26x%3D%2F");
    EXPECT_FALSE(engine().display.isActivityIndicatorShown());
}

TEST_F(Online, AFailedTransferSaysSoOnce) {
    const auto attempt = [&](const std::string& url) {
        std::vector<bool> answers;
        Brondel->Cloud.init({url, url});
        Brondel->Cloud.upload(Value::Map(), [&](const auto& id) { answers.push_back(id.has_value()); });
        Brondel->Cloud.download("AB12", [&](const Value& document) { answers.push_back(!document.isAbsent()); });
        // Even with an empty address no callback may run inside the call itself; the answers come
        // only while the host waits.
        EXPECT_THAT(answers, IsEmpty());
        host->waitForNetwork();
        // Exactly two entries mean one answer for the upload and one for the download, neither
        // missing nor repeated.
        EXPECT_THAT(answers, ElementsAre(false, false));
        EXPECT_FALSE(engine().display.isActivityIndicatorShown());
    };
    attempt("");
    forEachFailure("AB12", attempt);
}

TEST_F(Online, TheClipboardReallyCopiesOnLinux) {
    std::string pasted;
    EXPECT_TRUE(Brondel->Clipboard.copy("it's AB12"));
    EXPECT_TRUE(Brondel->Clipboard.paste([&](const std::string& text) { pasted = text; }));
    // The paste callback has run by the time paste() returns, so no wait is needed. The blank and
    // the apostrophe must come back unchanged.
    EXPECT_EQ(pasted, "it's AB12");
}

TEST_F(Online, FeedbackIsTypedRatedAndPosted) {
    const LoopbackServer server(Reply{"1"});
    // The numbered file counts as an unsent record and is posted on init(). The other name has no
    // number and must be left alone.
    putDocument("5.feedback", R"({"text":"from an earlier run"})");
    putDocument("old.feedback", "private");
    brondel::Feedback& feedback = Brondel->Feedback;
    feedback.init({server.url(), [] { return json(R"({"stage":"hub"})"); }});
    host->waitForNetwork();

    host->pressKey("f12");
    EXPECT_EQ(filesWith("brondelFeedback-").size(), 1U);
    host->type("The dial sticks.");
    // This click leaves the panel open; the one at {160, 282} closes it and posts the record.
    host->click({120, 150});
    EXPECT_TRUE(feedback.isOpen());
    host->click({160, 282});
    host->waitForNetwork();
    EXPECT_FALSE(feedback.isOpen());

    // Request 0 is the record from the earlier run, request 1 the one typed here.
    ASSERT_EQ(server.requests().size(), 2U);
    const Value record = json(server.requests()[1].body);
    EXPECT_THAT((std::vector{record["text"], record["buttonIndex"], record["stage"]}),
                ElementsAre("The dial sticks.", 4, "hub"));
    // The search text lacks its first letter so that it finds both "Feedback" and "feedback". The
    // file made on opening the panel is gone as well.
    EXPECT_THAT(filesWith("eedback"), ElementsAre("old.feedback"));

    host->pressKey("f12");
    feedback.disable();
    host->pressKey("f12");
    host->pressKey("f12");
    EXPECT_FALSE(feedback.isOpen());
}

// Makes a small red picture and serves it with a configuration, so that a test can tell from a
// pixel whether a promotion is on screen.
class Promotions : public Online {
protected:
    Promotions() {
        auto& picture = engine().display.add<platform::Rect>(platform::Size{40, 30});
        picture.fillColour = {1, 0, 0};
        engine().display.save(picture, Path::temporary("made.png"), true);
        // Tests count the children of the display root, so the drawing must not stay behind.
        picture.destroy();
        _picture = *files().read(Path::temporary("made.png"));
    }

    void show(const std::string& promotions) {
        // Replacing the server also resets its list of requests, so a count covers one call of
        // show(). The handler holds its own copy of the text because it outlives this call.
        server.emplace([=, this](const LoopbackServer::Request& request) {
            if (request.path == "/promo/config.json")
                return Reply{R"({"promotions":)" + promotions + "}"};
            // text.png arrives with status 200 but is no picture; unknown names get 404. This
            // separates a failed decode from a failed download.
            return request.path == "/promo/good.png" ? Reply{_picture}
                                                     : Reply{"no", request.path == "/promo/text.png" ? 200 : 404};
        });
        Brondel->Promo.init({"7", server->url() + "/promo"});
        // The configuration has to be there before Promo.show() can choose from it. The second
        // wait is for requests still running after that.
        host->waitForNetwork();
        Brondel->Promo.show();
        host->waitForNetwork();
        host->wait(500);
    }

    std::optional<LoopbackServer> server;

private:
    std::string _picture;
};

TEST_F(Promotions, EachIsShownOnceInTheOrderWritten) {
    // "other" is meant for id 8 and is passed over, since the fixture starts with id 7. "zebra"
    // stands before "apple" to tell the written order from an alphabetical one.
    const std::string promotions = R"({
        "other": {"ids": {"8": true}, "image": "good.png"},
        "zebra": {"ids": {"7": true}, "image": "good.png", "stores": {"itch": "https://a.test/zebra"}},
        "apple": {"ids": {"7": true}, "image": "good.png", "stores": {"itch": "https://a.test/apple"}}})";
    const Point centre = engine().display.contentCentre();
    show(promotions);
    EXPECT_GT(host->pixel(centre).r, 0.9f);
    host->click(centre);
    EXPECT_EQ(engine().window.lastOpenedUrl(), "https://a.test/zebra");

    restart();
    show(promotions);
    // The point lies 87.5 % across and 12.5 % down the content, then 5 units inwards: the top
    // right corner of an area three quarters as wide and high as the content. A click there closes
    // the overlay without opening the store.
    host->click({centre.x * 1.75f - 5, centre.y * 0.25f + 5});
    host->wait(300);
    EXPECT_FALSE(Brondel->Promo.isShowing());
    EXPECT_EQ(engine().window.lastOpenedUrl(), "");
    // Both promotions for id 7 have been shown by now, the first before the restart, so nothing is
    // left.
    Brondel->Promo.show();
    EXPECT_FALSE(Brondel->Promo.isShowing());
}

TEST_F(Promotions, ABadPictureLeavesNoOverlayAndAPathIsNeverFetched) {
    for (const std::string image : {"missing.png", "text.png", "../documents/good.png", "sub/good.png"}) {
        show(R"({"p": {"ids": {"7": true}, "image": ")" + image + R"("}})");
        EXPECT_EQ(engine().display.root().numChildren(), 0U) << image;
        // One request is the configuration alone, two include the picture. A name with a path must
        // stop at one, which shows that it was never asked for.
        EXPECT_EQ(server->requests().size(), image.ends_with("/good.png") ? 1U : 2U) << image;
    }
    // Without this file the promotion does not count as shown, so a bad picture does not use it
    // up.
    EXPECT_FALSE(document("brondel.brondelPromo"));
}

TEST_F(Promotions, WithoutAConfigurationThereIsNone) {
    forEachFailure("{}", [&](const std::string& url) {
        Brondel->Promo.init({"7", url});
        host->waitForNetwork();
        Brondel->Promo.show();
        EXPECT_FALSE(Brondel->Promo.isInitiated() || Brondel->Promo.isShowing());
    });
    EXPECT_TRUE(host->hasLogged("Decode failed at "));
}

TEST_F(Promotions, APressOnTheOverlayOrTheFeedbackPanelIsKeptFromTheGame) {
    // Counts whatever gets through to the game. A mouse event adds 1 only while the primary button
    // is down, so moves and releases add nothing.
    int heard = 0;
    const std::array listeners{
        engine().events.on<platform::MouseEvent>([&](const auto& mouse) { heard += mouse.isPrimaryButtonDown; }),
        engine().events.on<platform::TouchEvent>([&](const auto&) { ++heard; }),
        engine().events.on<platform::TapEvent>([&](const auto&) { ++heard; })};

    show(R"({"p": {"ids": {"7": true}, "image": "good.png"}})");
    host->tap({5, 5});
    // Follows the tap without a wait in between, so the overlay must hold back this press too,
    // even if it is already closing.
    host->click({5, 5});
    host->wait(300);
    ASSERT_FALSE(Brondel->Promo.isShowing());

    Brondel->Feedback.init();
    Brondel->Feedback.open();
    host->tap({120, 150});
    EXPECT_EQ(heard, 0);
    host->click({400, 150});
    // The exchange sets the count back to 0, so that the last check sees only the click on the
    // panel.
    EXPECT_EQ(std::exchange(heard, 0), 2) << "beside the panel";
    host->click({160, 282});
    EXPECT_FALSE(Brondel->Feedback.isOpen());
    EXPECT_EQ(heard, 0);
}

// Answers a property with its own name and a call with the operation and arguments it was given,
// so a test can read exactly what the wrapper passed on.
struct EchoingPlugin : platform::Plugin {
    Value property(std::string_view name) const override { return name; }
    Value call(std::string_view operation, const Value::List& arguments, Listener) override {
        return Value::List{operation, arguments};
    }
};

TEST_F(Online, SteamIsReachedOnlyWhereItCanExist) {
    const auto ask = [this] {
        Brondel->Steam.init();
        return Brondel->Steam.getUserImageInfo(brondel::Steam::AvatarType::Large, "me");
    };
    // Three starts: no plugin, a plugin on a console, and a plugin on the default system. Only the
    // last may reach it, so having a plugin is not enough.
    EXPECT_TRUE(ask().isAbsent());
    startOn({.system = device::console(), .steam = std::make_shared<EchoingPlugin>()});
    EXPECT_TRUE(ask().isAbsent());
    startOn({.steam = std::make_shared<EchoingPlugin>()});
    EXPECT_EQ(ask(), json(R"(["getUserImageInfo", ["largeAvatar", "me"]])"));
    EXPECT_EQ(Brondel->Steam.userSteamId, "userSteamId");
}

} // namespace
} // namespace test
