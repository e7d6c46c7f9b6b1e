#include "game/scripts/Locations.hpp"
#include "mivra/inventory/Inventory.hpp"
#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/audio/Audio.hpp"
#include "mivra/props/Prop.hpp"
#include "mivra/stage/Stage.hpp"
#include "mivra/theatre/Theatre.hpp"
#include "platform/display/Display.hpp"
#include "platform/files/Locations.hpp"
#include "tests/support/Player.hpp"

#include <gmock/gmock.h>

#include <filesystem>
#include <set>

namespace test {
namespace {

namespace fs = std::filesystem;
using platform::Value;

std::vector<std::string> filesNamed(const std::string& folder, std::string_view ending) {
    const fs::path root = platform::findResourceRoots().back();
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(root / folder))
        if (entry.path().string().ends_with(ending))
            found.push_back(entry.path().lexically_relative(root));
    std::ranges::sort(found);
    return found;
}

/// The names of all stages, by location; those of no location go under their first word.
std::map<std::string, std::vector<std::string>> stagesByPlace() {
    std::map<std::string, std::vector<std::string>> places;
    for (const std::string& file : filesNamed("game/stages", "/stage.cfg")) {
        std::string name = fs::path(file).parent_path().lexically_relative("game/stages");
        std::ranges::replace(name, '/', '-');
        const game::Location* location = game::Location::ofStage(name);
        places[location ? std::string(location->name) : name.substr(0, name.find('-'))].push_back(name);
    }
    return places;
}

std::vector<std::string> allPlaces() {
    std::vector<std::string> names;
    for (const auto& [place, stages] : stagesByPlace())
        names.push_back(place);
    return names;
}

struct Content : testing::TestWithParam<std::string> {
    static Value read(HeadlessGame& game, const std::string& file) {
        return Value::parse(game->files.read(file).value_or(""));
    }

    static void expectPicturesExist(HeadlessGame& game, const Value& visual) {
        const std::string folder = game.stage().getPath() + "/";
        const auto expectPicture = [&](const std::string& path) { EXPECT_TRUE(game->display.imageSize(path)) << path; };

        for (const auto& [name, state] : visual["states"].map())
            state["type"] ? expectPicturesExist(game, state) : expectPicture(state["path"].text());
        const fs::path first = visual["path"].text();
        for (int frame = 1; frame <= visual["count"].integer(); ++frame)
            expectPicture(fmt::format("{}{}/{}{}", folder, first.parent_path().string(),
                                      frame + visual["frameOffset"].integer(), first.extension().string()));
    }

    static void expectNamesAreKnown(HeadlessGame& game, const Value& definition) {
        mivra::Core& core = game.mivra();
        for (const std::string& item : definition["inventoryID"].texts())
            EXPECT_TRUE(core.inventory->getItem(item)) << item;
        for (const std::string& link : definition["stage"].texts())
            EXPECT_TRUE(core.theatre->stageFileExists(core.theatre->getStagePath(link))) << link;
        for (const std::string& verb : definition["verb"].texts())
            EXPECT_TRUE(read(game, "game/config/verbs.cfg")[verb]) << verb;
        for (const std::string& font : definition["visual"]["font"].texts())
            EXPECT_THAT(game->files.read("game/config/fonts.cfg").value(), testing::HasSubstr('"' + font + '"'));
        for (const auto& [occasion, cue] : definition["sounds"].map())
            EXPECT_TRUE(game.Brondel().Audio.getDefinition(cue.text())) << cue;
    }

    /// A prop that another one hides until later in its puzzle says so with the key "startsCovered".
    static void expectReachable(HeadlessGame& game, mivra::Prop& prop) {
        if (prop.isScenery() || prop.isDisabled() || prop.getID() == "blocker")
            return;
        const bool isOnTop = prop.isVisible() && !prop["startsCovered"];
        EXPECT_TRUE(findReachablePoint(game.context(), prop, !isOnTop)) << "It cannot be reached.";
    }

    static bool hasWayOut(HeadlessGame& game) {
        // These move on by themselves, or are not part of play.
        static const std::set<std::string> exempt{"flashbacks",
                                                  "frontend-mainMenu",
                                                  "hub-corridor3",
                                                  "end",
                                                  "credits",
                                                  "endOfBuild",
                                                  "blankRoom",
                                                  "stage2-airport-travelator-tvOn",
                                                  "stage2-airport-travelator-tvOff"};
        return exempt.contains(game.stageName()) || !game.mivra().theatre->getPreviousStageName().empty() ||
               std::ranges::any_of(game.stage().getProps(), [](const mivra::Prop* prop) {
                   return prop->getParams()["stage"] || prop->getID() == "door" || prop->getID() == "mainDoor";
               });
    }
};

TEST_P(Content, EveryStageBuildsDrawsAndCanBePlayed) {
    const std::vector<std::string> stages = stagesByPlace().at(GetParam());
    for (const platform::PixelSize window : {platform::PixelSize{640, 360}, platform::PixelSize{480, 360}}) {
        HeadlessGame game({.windowSize = window});
        game.mivra().flashbacksDisabled = true;
        for (const std::string& name : stages) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", name, window.width, window.height));
            game.enter(name);
            game.step(2);
            game->display.screenshot();
            EXPECT_TRUE(hasWayOut(game));

            for (mivra::Prop* prop : game.stage().getProps()) {
                SCOPED_TRACE(fmt::format("the prop '{}' {}", prop->getID(), prop->index()));
                expectPicturesExist(game, prop->getParams()["visual"]);
                expectNamesAreKnown(game, prop->getParams());
                expectReachable(game, *prop);
            }
            if (game::Location::ofStage(name)) {
                EXPECT_THAT(game->files.read("game/config/locations.cfg").value(),
                            testing::HasSubstr('"' + name + '"'));
            }
        }
        EXPECT_THAT(game.warnings(), testing::IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(, Content, testing::ValuesIn(allPlaces()), [](const auto& info) { return info.param; });

TEST(GameData, EveryItemHasAnIcon) {
    HeadlessGame game;
    for (const auto& [item, definition] : game.mivra().inventory->getItems())
        EXPECT_TRUE(game->display.imageSize("game/images/inventory/" + item + ".png")) << item;
}

TEST(GameData, EveryCueThatAScriptPlaysExists) {
    HeadlessGame game;
    for (const std::string& file : filesNamed("game", ".cpp")) {
        const std::string source = game->files.read(file).value();
        for (const auto& [call, suffix] : {std::pair("play(\"", ""), std::pair("playOneOf(\"", "1")}) {
            for (std::size_t at = source.find(call); at != std::string::npos; at = source.find(call, at)) {
                at += std::string_view(call).size();
                const std::string cue = source.substr(at, source.find('"', at) - at) + suffix;
                EXPECT_TRUE(game.Brondel().Audio.getDefinition(cue)) << cue << " in " << file;
            }
        }
    }
}

} // namespace
} // namespace test
