#include "tests/playthrough/Walkthrough.hpp"

#include "game/scripts/Locations.hpp"
#include "mivra/flags/Flags.hpp"
#include "mivra/props/States.hpp"
#include "mivra/stage/Stage.hpp"
#include "mivra/theatre/Theatre.hpp"

namespace test {

using game::Location;

void expectSeenFromAfar(Player& player, const std::vector<SeenFromAfar>& changes) {
    const auto expectAll = [&](const SeenFromAfar& change, bool isAfter) {
        for (const auto& [stageName, prop, isShownAfter] : change.views) {
            player.game().enter(stageName);
            EXPECT_EQ(player.sees(prop), isShownAfter == isAfter)
                << prop.id << " in " << stageName << (isAfter ? " after" : " before");
        }
    };
    for (const SeenFromAfar& change : changes) {
        expectAll(change, false);
        change.change(player);
        expectAll(change, true);
    }
}

void setFlag(Player& player, std::string_view scope, std::string_view name, const platform::Value& value) {
    player.game().mivra().flags->set(fmt::format("game-stages-{}-{}", scope, name), value);
}

std::function<void(Player&)> settingFlag(std::string scope, std::string name, platform::Value value) {
    return [=](Player& player) { setFlag(player, scope, name, value); };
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

void enterLoop(Player& player, const std::vector<std::string>& order) {
    player.waitForStage("hub2");
    const auto loaded = [&](int slot) { return player.prop({"screen", slot}).as<mivra::props::States>().getState(); };
    for (int slot = 1; slot <= 4; ++slot) {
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
    EXPECT_EQ(player.prop("openDoor").as<mivra::props::States>().getState(), order.front());
    player.click("door");
    player.waitForStage(first);
}

void leaveLocation(Player& player, std::string_view location) {
    const std::string key = Location::named(location)->doorKey();
    if (player.holds(key))
        player.use(key, "mainDoor");
    player.click("mainDoor");
    ASSERT_NE(Location::ofStage(player.stageName()), Location::named(location));
}

void openMemoryDoor(Player& player, int area) {
    player.waitForStage("hub2");
    player.visit("downstairsRoom");
    player.use(game::areaKey(area), "door");
    if (area == game::areaCount)
        return player.visit("hub");
    player.wait(10'000);
    player.click("plate");
    player.back();
}

void returnToMainStage(Player& player) {
    const std::string mainStage = Location::ofStage(player.stageName())->stageName();
    while (player.stageName() != mainStage) {
        // A ride has no way back, and ends by itself.
        if (player.game().mivra().theatre->getPreviousStageName().empty())
            player.waitForStage(mainStage);
        else
            player.back();
    }
    if (player.game().stage().getProp("blocker") && player.sees("blocker"))
        player.click("blocker");
}

void expectViews(Player& player, const std::vector<View>& views, const std::vector<Seen>& steps) {
    for (const Seen& step : steps) {
        step.play();
        returnToMainStage(player);
        ASSERT_EQ(step.shows.size(), views.size()) << step.step;
        for (std::size_t i = 0; i < views.size(); ++i) {
            for (const std::string_view stage : views[i].way)
                player.visit(stage);
            EXPECT_EQ(player.sees(views[i].id), step.shows[i])
                << step.step << ": " << views[i].id << " on " << player.stageName();
            returnToMainStage(player);
        }
    }
}

int fromEnvironment(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text ? std::stoi(text) : fallback;
}

void expectSights(Player& player, std::span<const Sight> sights, std::span<const std::function<void()>> steps,
                  const std::function<int(std::string_view)>& goTo) {
    for (std::size_t step = 0; step <= steps.size(); ++step) {
        if (step > 0)
            steps[step - 1]();
        for (const Sight& sight : sights)
            if (const int depth = goTo(sight.stage); depth >= 0) {
                EXPECT_EQ(player.sees(sight.prop), sight.isSeenAfter(int(step)))
                    << sight.stage << " " << sight.prop << " after step " << step;
                player.back(depth);
            }
    }
}

void arriveIn(Player& player, std::string_view location) {
    const int area = Location::named(location)->area;
    std::vector<std::string> order{std::string(location)};
    for (const Location& other : game::locations)
        if (other.area == area && other.name != location)
            order.emplace_back(other.name);
    player.resumeAtArea(area);
    player.inOneGo([&] { enterLoop(player, order); });
}

} // namespace test
