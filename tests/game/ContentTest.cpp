/*
 * Checks the shipped content against the running game. The stage files on disk are grouped by
 * place, and each place becomes a parameter of the Content tests, which enter its stages in a
 * headless game and look at each prop's pictures, names and reachability. The GameData tests take
 * the remaining data as a whole: the sizes of picture files, the items' icons, and the cues named
 * in script sources. Most checks are expectations, so one run reports many faults together.
 */
#include "game/scripts/Locations.hpp"
#include "mivra/inventory/Inventory.hpp"
#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/audio/Audio.hpp"
#include "mivra/props/Prop.hpp"
#include "mivra/stage/Stage.hpp"
#include "mivra/theatre/Theatre.hpp"
#include "platform/display/Display.hpp"
#include "platform/files/Locations.hpp"
#include "platform/render/ImageCodec.hpp"
#include "tests/support/Player.hpp"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <set>

namespace test {
namespace {

namespace fs = std::filesystem;
using platform::Value;

// The paths are relative to the last resource root, the form in which the game's own file calls
// take them. Sorting makes the order independent of the file system.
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
        // The folder below game/stages gives the stage's name, with dashes for slashes:
        // "game/stages/hub/corridor3/stage.cfg" becomes "hub-corridor3".
        std::string name = fs::path(file).parent_path().lexically_relative("game/stages");
        std::ranges::replace(name, '/', '-');
        const game::Location* location = game::Location::ofStage(name);
        // With no location, "hub-corridor3" goes under "hub". A name without a dash, such as
        // "credits", is kept whole, because find then returns npos and substr takes everything.
        places[location ? std::string(location->name) : name.substr(0, name.find('-'))].push_back(name);
    }
    return places;
}

// The map's keys are unique and sorted, so each place is listed once and can be looked up again by
// the tests.
std::vector<std::string> allPlaces() {
    std::vector<std::string> names;
    for (const auto& [place, stages] : stagesByPlace())
        names.push_back(place);
    return names;
}

struct Content : testing::TestWithParam<std::string> {
    // A file that cannot be read is parsed as empty text, so the failure shows in the caller's
    // expectation.
    static Value read(HeadlessGame& game, const std::string& file) {
        return Value::parse(game->files.read(file).value_or(""));
    }

    /// The pictures that a visual shows, with or without the frames of an animation.
    static std::vector<std::string> picturesOf(HeadlessGame& game, const Value& visual, bool withFrames = true) {
        const std::string folder = game.stage().getPath() + "/";
        std::vector<std::string> pictures;
        // A texture's path starts at the stage's folder. With isAbsolutePath it starts at the base
        // directory instead, and with isBasePath as well it is used as it stands.
        if (visual["type"].text() == "texture" && visual["isAbsolutePath"])
            pictures.push_back((visual["isBasePath"] ? "" : game.stage().getBaseDir() + "/") + visual["path"].text());
        else if (visual["type"].text() == "texture")
            pictures.push_back(folder + visual["path"].text());
        // A state without a type is a plain picture, whose path gets no folder put before it. One
        // with a type is a visual in its own right and goes through the same rules.
        for (const auto& [name, state] : visual["states"].map()) {
            if (!state["type"])
                pictures.push_back(state["path"].text());
            else
                std::ranges::move(picturesOf(game, state, withFrames), std::back_inserter(pictures));
        }
        // Only the folder and the extension of the path are used, as frames are named by number.
        // For "walk/1.png" with a count of 3 and a frameOffset of 4, the frames are "walk/5.png"
        // to "walk/7.png" in the stage's folder.
        const fs::path first = visual["path"].text();
        for (int frame = 1; withFrames && frame <= visual["count"].integer(); ++frame)
            pictures.push_back(fmt::format("{}{}/{}{}", folder, first.parent_path().string(),
                                           frame + visual["frameOffset"].integer(), first.extension().string()));
        return pictures;
    }

    static void expectPicturesExist(HeadlessGame& game, const Value& visual) {
        for (const std::string& path : picturesOf(game, visual))
            EXPECT_TRUE(game->display.imageSize(path)) << path;
    }

    // These names are plain text in a prop's definition, so a misspelt one would otherwise show
    // only when the prop is used.
    static void expectNamesAreKnown(HeadlessGame& game, const Value& definition) {
        mivra::Core& core = game.mivra();
        for (const std::string& item : definition["inventoryID"].texts())
            EXPECT_TRUE(core.inventory->getItem(item)) << item;
        for (const std::string& link : definition["stage"].texts())
            EXPECT_TRUE(core.theatre->stageFileExists(core.theatre->getStagePath(link))) << link;
        for (const std::string& verb : definition["verb"].texts())
            EXPECT_TRUE(read(game, "game/config/verbs.cfg")[verb]) << verb;
        // The font is sought as quoted text in the raw file. The quotes keep a name from matching
        // as part of a longer one.
        for (const std::string& font : definition["visual"]["font"].texts())
            EXPECT_THAT(game->files.read("game/config/fonts.cfg").value(), testing::HasSubstr('"' + font + '"'));
        for (const auto& [occasion, cue] : definition["sounds"].map())
            EXPECT_TRUE(game.Brondel().Audio.getDefinition(cue.text())) << cue;
    }

    /// A prop that another one hides until later in its puzzle says so with the key "startsCovered".
    static void expectReachable(HeadlessGame& game, mivra::Prop& prop) {
        // Scenery, disabled props and the blocker are not required to be reachable.
        if (prop.isScenery() || prop.isDisabled() || prop.getID() == "blocker")
            return;
        const bool isOnTop = prop.isVisible() && !prop["startsCovered"];
        EXPECT_TRUE(findReachablePoint(game.context(), prop, !isOnTop)) << "It cannot be reached.";
    }

    // One way out is enough: a previous stage to return to, a prop that links to a stage, or a
    // prop whose ID is "door" or "mainDoor".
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

// The stages of a place are entered one after another in the same game, and each window size
// starts a new game. The two windows have the shapes 16:9 and 4:3, so reachability is tried in a
// wide and a narrow view.
TEST_P(Content, EveryStageBuildsDrawsAndCanBePlayed) {
    const std::vector<std::string> stages = stagesByPlace().at(GetParam());
    for (const platform::PixelSize window : {platform::PixelSize{640, 360}, platform::PixelSize{480, 360}}) {
        HeadlessGame game({.windowSize = window});
        game.mivra().flashbacksDisabled = true;
        for (const std::string& name : stages) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", name, window.width, window.height));
            game.enter(name);
            game.step(2);
            // The picture itself is not used; the call is there to make the stage draw.
            game->display.screenshot();
            EXPECT_TRUE(hasWayOut(game));

            for (mivra::Prop* prop : game.stage().getProps()) {
                SCOPED_TRACE(fmt::format("the prop '{}' {}", prop->getID(), prop->index()));
                expectPicturesExist(game, prop->getParams()["visual"]);
                expectNamesAreKnown(game, prop->getParams());
                expectReachable(game, *prop);
            }
            // Only a stage that belongs to a location has to be named in the locations file.
            if (game::Location::ofStage(name)) {
                EXPECT_THAT(game->files.read("game/config/locations.cfg").value(),
                            testing::HasSubstr('"' + name + '"'));
            }
        }
        // Warnings are gathered over all the stages of the place and checked once for each window,
        // outside the traces, so a failure here does not name the stage.
        EXPECT_THAT(game.warnings(), testing::IsEmpty());
    }
}

/// The picture's name with its variant's suffix: "key@4x.png" for "key.png".
std::string variantOf(const std::string& path, int scale) {
    const fs::path file = path;
    return (file.parent_path() / fmt::format("{}@{}x{}", file.stem().string(), scale, file.extension().string()));
}

// A window of 2560x1440 shows four pixels a unit, and every picture that the art tool makes for a stage has a variant
// of that density, in the same place and of the same size as its twin at two; only an animation's frames, which are
// gone in a blink, have the coarser one alone.
TEST_P(Content, EveryPictureIsSharpOnALargeScreen) {
    const std::vector<std::string> stages = stagesByPlace().at(GetParam());
    HeadlessGame game({.windowSize = {2560, 1440}});
    game.mivra().flashbacksDisabled = true;
    for (const std::string& name : stages) {
        game.enter(name);
        game.step(2);
        for (mivra::Prop* prop : game.stage().getProps()) {
            SCOPED_TRACE(fmt::format("{}: the prop '{}' {}", name, prop->getID(), prop->index()));
            // The frames of animations are left out here, as they need no variant at four.
            for (const std::string& path : picturesOf(game, prop->getParams()["visual"], false)) {
                const std::optional<platform::Path> shown = game->display.findImage(path);
                // A picture that is not found becomes an empty name, which fails the expectation
                // instead of reading an empty optional.
                EXPECT_THAT(shown ? shown->name : "", testing::EndsWith("@4x.webp")) << path;
                EXPECT_EQ(game->display.imageSize(variantOf(path, 4)), game->display.imageSize(variantOf(path, 2)))
                    << path;
            }
        }
    }
}

// The place becomes the last part of the test's name. GoogleTest accepts only letters, digits and
// underscores there, so a new place must keep to them.
INSTANTIATE_TEST_SUITE_P(, Content, testing::ValuesIn(allPlaces()), [](const auto& info) { return info.param; });

TEST(GameData, EverySharpPictureHasATwinOfHalfItsSize) {
    const fs::path root = platform::findResourceRoots().back();
    // The size is read from the file itself, not through the display, so it counts the pixels
    // stored in that one variant.
    const auto sizeOf = [&](const std::string& file) {
        std::ifstream stream(root / file, std::ios::binary);
        return platform::render::readImageSize(stream);
    };
    for (const std::string& sharp : filesNamed("game", "@4x.webp")) {
        const std::string stem = sharp.substr(0, sharp.size() - std::string_view("@4x.webp").size());
        // The twin may be a JPEG or a PNG. The JPEG is taken if it exists, and otherwise the PNG
        // is expected.
        const std::string twin = fs::exists(root / (stem + "@2x.jpg")) ? stem + "@2x.jpg" : stem + "@2x.png";
        const auto size = sizeOf(sharp), twinSize = sizeOf(twin);
        // Both sizes are dereferenced next, so an unreadable file or a missing twin has to end the
        // test here.
        ASSERT_TRUE(size && twinSize) << sharp;
        // A twin of 1280x720 calls for a sharp picture of exactly 2560x1440.
        EXPECT_EQ(*size, (platform::PixelSize{2 * twinSize->width, 2 * twinSize->height})) << sharp;
    }
}

TEST(GameData, EveryItemHasAnIcon) {
    HeadlessGame game;
    for (const auto& [item, definition] : game.mivra().inventory->getItems())
        EXPECT_TRUE(game->display.imageSize("game/images/inventory/" + item + ".png")) << item;
}

// The scripts are searched as text, so only a cue written as a literal directly after the bracket
// is checked; one passed in a variable is not seen.
TEST(GameData, EveryCueThatAScriptPlaysExists) {
    HeadlessGame game;
    for (const std::string& file : filesNamed("game", ".cpp")) {
        const std::string source = game->files.read(file).value();
        // For playOneOf the name is a stem, and the cue numbered 1 stands for its group:
        // playOneOf("step") looks up "step1", while play("step") looks up "step".
        for (const auto& [call, suffix] : {std::pair("play(\"", ""), std::pair("playOneOf(\"", "1")}) {
            for (std::size_t at = source.find(call); at != std::string::npos; at = source.find(call, at)) {
                // Moving past the call puts the position at the cue's first letter, and also makes
                // the next search start beyond this match, without which the loop would not end.
                at += std::string_view(call).size();
                const std::string cue = source.substr(at, source.find('"', at) - at) + suffix;
                EXPECT_TRUE(game.Brondel().Audio.getDefinition(cue)) << cue << " in " << file;
            }
        }
    }
}

} // namespace
} // namespace test
