/*
 * Holds the steps that the walkthroughs share: the opening, the hub with its four consoles, the
 * way out of a location and the memory room. A test usually gets to its location through arriveIn,
 * which resumes a saved game and hands enterLoop an order of plates with that location first. For
 * checks of what views show, expectSeen plays steps in turn and has goTheWay walk to or enter each
 * marked view. Most of this relies on the Location table to turn stage names into locations, keys
 * and plates.
 */
#include "tests/playthrough/Walkthrough.hpp"

#include "game/scripts/Locations.hpp"
#include "mivra/flags/Flags.hpp"
#include "mivra/props/States.hpp"
#include "mivra/stage/Stage.hpp"
#include "mivra/theatre/Theatre.hpp"

#include <ranges>

namespace test {

using game::Location;

// Builds the full name of the flag: scope "stage4-underpass" and name "mainDoorUnlocked" give
// "game-stages-stage4-underpass-mainDoorUnlocked".
void setFlag(Player& player, std::string_view scope, std::string_view name, const platform::Value& value) {
    player.game().mivra().flags->set(fmt::format("game-stages-{}-{}", scope, name), value);
}

std::function<void()> settingFlag(Player& player, std::string scope, std::string name, platform::Value value) {
    // The step runs later, so the strings and the value are copied into it. The player is held by
    // reference and must outlive it.
    return [&player, scope, name, value] {
        setFlag(player, scope, name, value);
        player.game().enter(player.stageName());
    };
}

void playOpening(Player& player) {
    player.play();
    player.clickText("Yes");
    player.take("camera", "cameraAndPhotoAlbum");
    player.visit("startingRoom-bag");
    player.click("note");
    if (!player.holds("magnifyingLens"))
        player.take("lens", "magnifyingLens");
    player.back();

    player.visit("startingRoom-table");
    player.take("castle", "plateCastle");
    // The four lights are clicked in this order without a break, before the key is taken.
    player.inOneGo([&] {
        for (const char* position : {"right", "top", "bottom", "left"})
            player.click(with("light", "position", position));
    });
    player.take("keyHotspot", "stage0Key");
    player.back();

    player.take("house", "plateHouse");
    player.take("hospital", "plateHospital");
    player.use("stage0Key", "door");
    player.click("door");
    player.waitForStage("hub2");
}

// Needs at least four names in order, as at() throws on fewer. Wrong plates all come out before
// any goes in, because a wanted plate may sit in another console: with the first two swapped,
// neither could be placed until both are out.
void enterLoop(Player& player, const std::vector<std::string>& order) {
    player.waitForStage("hub2");
    const auto loaded = [&](int slot) { return player.prop({"screen", slot}).as<mivra::props::States>().getState(); };
    for (int slot = 1; slot <= 4; ++slot) {
        // A screen whose state names no location has no plate to take out.
        if (Location::named(loaded(slot)) && loaded(slot) != order.at(slot - 1)) {
            player.click({"console", slot});
            player.click("plate");
            player.back();
        }
    }
    for (int slot = 1; slot <= 4; ++slot)
        if (loaded(slot) != order.at(slot - 1))
            player.use(Location::named(order.at(slot - 1))->plate(), {"console", slot});
    player.wait(3000);
    // The doorway shows the first memory, by a picture that sees nothing change there, solved or not.
    const std::string first = Location::named(order.front())->stageName();
    // Only the first name decides where the door leads; the other three just fill the consoles.
    EXPECT_EQ(player.prop("openDoor").as<mivra::props::States>().getState(), order.front());
    player.click("door");
    player.waitForStage(first);
}

void leaveLocation(Player& player, std::string_view location) {
    const std::string key = Location::named(location)->doorKey();
    // Without the key in hand the door is taken to be unlocked already, as when play has used the
    // key before.
    if (player.holds(key))
        player.use(key, "mainDoor");
    player.click("mainDoor");
    // Any stage outside this location will do, as what follows depends on the play so far. A
    // failure ends this function but not its caller.
    ASSERT_NE(Location::ofStage(player.stageName()), Location::named(location));
}

void openMemoryDoor(Player& player, int area) {
    player.waitForStage("hub2");
    player.visit("downstairsRoom");
    player.use(game::areaKey(area), "door");
    // After the last area there are no further plates, and the way leads on to the hub at once.
    if (area == game::areaCount)
        return player.visit("hub");
    player.wait(10'000);
    player.click("plate");
    player.back();
}

void returnToMainStage(Player& player) {
    // Read before going back, while the current stage still tells which location this is. That
    // stage must belong to one.
    const std::string mainStage = Location::ofStage(player.stageName())->stageName();
    while (player.stageName() != mainStage) {
        // A ride has no way back, and ends by itself.
        if (player.game().mivra().theatre->getPreviousStageName().empty())
            player.waitForStage(mainStage);
        else
            player.back();
    }
    // Not every main stage has a blocker, so the prop is looked up before asking whether it shows.
    if (player.game().stage().getProp("blocker") && player.sees("blocker"))
        player.click("blocker");
}

// The fallback counts only for a variable that is not set. One that is set but does not begin with
// a number makes std::stoi throw.
int fromEnvironment(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text ? std::stoi(text) : fallback;
}

namespace {

void goTheWay(Player& player, const std::vector<std::string_view>& way) {
    const std::string_view start = way.at(0);
    // A main stage is walked back to, keeping the state of play; a close-up is entered directly.
    // An empty way throws at the line above.
    if (start == Location::ofStage(start)->stageName())
        returnToMainStage(player);
    else
        player.game().enter(start);
    for (const std::string_view step : way | std::views::drop(1)) {
        // Stages are named with dashes, and props never are.
        if (step.find('-') == std::string_view::npos)
            player.click(std::string(step).c_str());
        else if (player.stageName() != step)
            player.visit(step);
    }
}

} // namespace

void expectSeen(Player& player, const std::vector<Sight>& sights, const std::vector<Step>& steps) {
    for (const Sight& sight : sights)
        ASSERT_LE(sight.seen.size(), steps.size() + 1) << sight.prop.id << " is marked for more steps than there are";
    // Time 0 is before any step and time n follows steps[n - 1], so four steps give five rounds of
    // checks. Every round starts from the main stage, which the steps count on.
    for (std::size_t time = 0; time <= steps.size(); ++time) {
        returnToMainStage(player);
        if (time > 0)
            steps[time - 1].play();
        for (const Sight& sight : sights) {
            // Marks that run out count as '.', and the view is then not even walked to, since it
            // may be out of reach.
            const char mark = time < sight.seen.size() ? sight.seen[time] : '.';
            if (mark == '.')
                continue;
            ASSERT_TRUE(mark == '+' || mark == '-') << sight.prop.id << " is marked '" << mark << "'";
            goTheWay(player, sight.way);
            EXPECT_EQ(player.sees(sight.prop), mark == '+') << (time > 0 ? steps[time - 1].name : "at first") << ": "
                                                            << sight.prop.id << " on " << player.stageName();
        }
    }
}

void arriveIn(Player& player, std::string_view location) {
    const int area = Location::named(location)->area;
    // The location comes first because enterLoop goes through the door to the first name. The rest
    // of its area follows in table order.
    std::vector<std::string> order{std::string(location)};
    for (const Location& other : game::locations)
        if (other.area == area && other.name != location)
            order.emplace_back(other.name);
    player.resumeAtArea(area);
    player.inOneGo([&] { enterLoop(player, order); });
}

} // namespace test
