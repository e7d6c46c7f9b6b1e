/*
 * Times captions against the game's clock and checks how a sequence is cut short. timeUntilChange
 * waits for the current text to differ, so one call also moves a test on to the next caption or to
 * a blank between two.
 */
#include "mivra/messages/Messages.hpp"

#include "tests/support/Workshop.hpp"

#include <gtest/gtest.h>

namespace test {
namespace {

using Sequence = mivra::Messages::Sequence;

class MessagesTest : public testing::Test {
protected:
    /// Milliseconds until the caption changes, to the nearest 100.
    int timeUntilChange() {
        const std::string text = messages.getCurrentText();
        const double start = game.clock().now();
        game.waitUntil([&] { return messages.getCurrentText() != text; });
        // Adding 50 before the cut to int rounds to the nearest: 1049 becomes 1000 and 1050
        // becomes 1100.
        return int((game.clock().now() - start + 50) / 100) * 100;
    }

    Workshop game{{.settings = {{"messagesWordDelay", 200}, {"messagesSentenceDelay", 1000}, {"messagesSpeed", 2}}}};
    mivra::Messages& messages = *game.mivra().messages;
};

TEST_F(MessagesTest, ASequenceIsTimedByItsWordsAndDelays) {
    const auto list = R"(["|I count <> of them.|", "|Hm.|", {"text": "|No more.|", "delay": 0}])";
    messages.show(mivra::Messages::parse(platform::Value::parse(list)), {"nine"});
    messages.show("");
    // Five words take (5 * 200 + 1000) / 2 = 1000 ms, and the two of the last line (2 * 200 +
    // 1000) / 2 = 700.
    for (const auto& [text, time] :
         {std::pair{"I count nine of them.", 1000}, {"", 1000}, {"Hm.", 1100}, {"No more.", 700}}) {
        EXPECT_EQ(messages.getCurrentText(), text);
        EXPECT_EQ(timeUntilChange(), time) << text;
    }
    EXPECT_FALSE(messages.currentlyHasMessage());
}

TEST_F(MessagesTest, StopLetsTheCaptionRunOutAndADismissalDoesNot) {
    const Sequence sequence{{"First one."}, {"Second one."}};
    const auto isShowing = [&] { return messages.currentlyHasMessage(); };
    messages.show(sequence);
    messages.stop();
    EXPECT_EQ(timeUntilChange(), 700);
    EXPECT_FALSE(game.waitUntil(isShowing, 2000));

    messages.show(sequence);
    // The drag ends on the gong, yet the log has to stay empty.
    game.drag({284, 14}, game.propPoint("gong"), 2);
    EXPECT_FALSE(isShowing());
    EXPECT_FALSE(game.waitUntil(isShowing, 2000));
    EXPECT_TRUE(game.takeLog().empty());
}

} // namespace
} // namespace test
