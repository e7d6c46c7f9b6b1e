/*
 * Checks what the cellar shows and answers while a key opens its door in each area, and then
 * checks the picture files themselves. The play tests build their own players, mostly one per
 * area, enter with the area's key and use it on the door; roomShown names the picture on top, so a
 * test can wait for a part of the reveal or compare its end. The picture tests need no game: they
 * decode the files and compare pixels, with the rectangle that placeOf works out from the stage
 * definition.
 */
#include "game/scripts/Locations.hpp"
#include "mivra/inventory/Inventory.hpp"
#include "mivra/props/Animation.hpp"
#include "mivra/props/States.hpp"
#include "mivra/stage/Stage.hpp"
#include "platform/files/Locations.hpp"
#include "platform/render/ImageCodec.hpp"
#include "tests/playthrough/Walkthrough.hpp"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace test {
namespace {

using platform::Value;
using platform::render::Pixels;
using platform::render::Rgba;

constexpr const char* folder = "game/stages/downstairsRoom/";
constexpr int lastFrame = 29;

/// The picture of a room of the past that lies over the cellar, topmost first: "doorAnim2/29.jpg" for a frame of the
/// door animation, "room/2.jpg" for the opened room. Empty while the cellar itself shows.
std::string roomShown(Player& player) {
    // Several props may carry this id, so hidden ones are passed over until a visible one is
    // found.
    for (mivra::Prop* prop : player.game().stage().getProps()) {
        if (prop->getID() != "doorAnimation" || !prop->isVisible())
            continue;
        // The path names one file in the animation's folder; only the folder is kept, so
        // "doorAnim2/1.jpg" at frame 29 gives "doorAnim2/29.jpg".
        const std::string first = prop->getParams()["visual"]["path"].text();
        const int frame = prop->as<mivra::props::Animation>().getFrame();
        return fmt::format("{}/{}.jpg", first.substr(0, first.find('/')), frame);
    }
    for (const char* id : {"itemsAndRoom", "items"})
        for (mivra::Prop* prop : player.game().stage().getProps())
            if (prop->getID() == id && prop->isVisible())
                return prop->getParams()["visual"]["path"].text();
    mivra::Prop& room = player.prop("room");
    if (!room.isVisible())
        return "";
    const Value& visual = room.getParams()["visual"];
    // The room is either a set of states with a picture each or one plain picture; a null cast
    // means the plain one.
    const auto* states = dynamic_cast<mivra::props::States*>(&room);
    const std::string path = states ? visual["states"][states->getState()]["path"].text() : visual["path"].text();
    // The folder is cut off so that "game/stages/downstairsRoom/room/2.jpg" compares equal to
    // "room/2.jpg".
    return path.starts_with(folder) ? path.substr(std::string_view(folder).size()) : path;
}

/// What a press at that point would answer, in the words of its description.
std::string answerAt(Player& player, Point point) {
    mivra::Prop* prop = player.game().stage().getPropAtPosition(point);
    return prop ? prop->getParams()["description"].text() : "";
}

struct Emblem {
    Point point;
    std::string description;
};

// Call this while the cellar shows: the points are found on the uncovered emblems, and the tests
// try the same points later, when a room lies over them.
std::vector<Emblem> emblems(Player& player) {
    std::vector<Emblem> found;
    for (mivra::Prop* prop : player.game().stage().getProps())
        if (prop->getID() == "emblems")
            found.push_back({findReachablePoint(player.game().context(), *prop, true).value(),
                             prop->getParams()["description"].text()});
    return found;
}

// Any other answer passes, an empty one included; what matters is that the emblem's own words do
// not come through the room.
void expectNoEmblemAnswers(Player& player, const std::vector<Emblem>& wall, std::string_view when) {
    for (const Emblem& emblem : wall)
        EXPECT_NE(answerAt(player, emblem.point), emblem.description) << when << ", over " << roomShown(player);
}

/// Opens the menu and goes back into the game, which builds the stage again.
void resumeFromMenu(Player& player) {
    player.game().pressKey("escape");
    player.play();
}

/// Into the cellar at the start of an area, with its key.
void enterWithTheKey(Player& player, int area) {
    player.resumeAtArea(area);
    player.game().mivra().inventory->pickupItem(game::areaKey(area), true);
    player.visit("downstairsRoom");
}

// The parameter is the way of playing. The fixture holds no player, since the tests need a fresh
// one for each area.
struct MemoryRoom : testing::TestWithParam<Habits> {};

TEST_P(MemoryRoom, ShowsTheOpenedRoomOfItsAreaWhereverTheRevealIsLeft) {
    for (int area = 1; area <= game::areaCount; ++area) {
        SCOPED_TRACE(fmt::format("area {}", area));
        const std::string opened = fmt::format("room/{}.jpg", area);
        Player player(GetParam());
        enterWithTheKey(player, area);
        player.use(game::areaKey(area), "door");
        // A player that restarts is expected to show the opened room straight after the key, so
        // there is no half-way point to wait for.
        if (!player.habits().restarts) {
            // Half-way, the menu is opened and left.
            player.waitUntil([&] { return roomShown(player).starts_with("stage"); }, "the room to appear", 5000);
            resumeFromMenu(player);
        }
        EXPECT_EQ(roomShown(player), opened) << "after a rebuild in the middle of the reveal";

        // The second player lets the reveal run out. Without restarts the animation's last frame
        // remains, "doorAnim2/29.jpg" in area 2, and the still "room/2.jpg" takes its place once
        // the menu has been opened and left.
        Player again(GetParam());
        enterWithTheKey(again, area);
        again.use(game::areaKey(area), "door");
        again.wait(10'000);
        EXPECT_EQ(roomShown(again),
                  again.habits().restarts ? opened : fmt::format("doorAnim{}/{}.jpg", area, lastFrame))
            << "at the end of the reveal";
        resumeFromMenu(again);
        EXPECT_EQ(roomShown(again), opened) << "after the menu";
        again.game().restart();
        again.play();
        EXPECT_EQ(roomShown(again), opened) << "on a return to the game";
    }
}

TEST_P(MemoryRoom, AnswersInWordsAtTheLockedDoor) {
    Player player(GetParam());
    player.resumeAtArea(2);
    player.visit("downstairsRoom");
    player.inOneGo([&] {
        player.click("door");
        EXPECT_EQ(player.caption(), "It's locked.");
        player.use("plateAirport", "door");
        EXPECT_NE(player.caption(), "") << "A plate dropped on the door is refused in words too.";
    });
    EXPECT_TRUE(player.holds("plateAirport"));
}

TEST_P(MemoryRoom, HasTheEmblemsAnswerOnlyWhileTheCellarShows) {
    for (int area = 1; area <= game::areaCount; ++area) {
        SCOPED_TRACE(fmt::format("area {}", area));
        Player player(GetParam());
        enterWithTheKey(player, area);
        const std::vector<Emblem> wall = emblems(player);
        ASSERT_EQ(wall.size(), 2U);
        for (const Emblem& emblem : wall)
            EXPECT_EQ(answerAt(player, emblem.point), emblem.description) << "before the key";

        player.use(game::areaKey(area), "door");
        if (!player.habits().restarts) {
            player.waitUntil([&] { return roomShown(player).starts_with("stage"); }, "the room to appear", 5000);
            expectNoEmblemAnswers(player, wall, "as the room appears");
            player.waitUntil([&] { return roomShown(player).starts_with("doorAnim"); }, "the door to open", 10'000);
            expectNoEmblemAnswers(player, wall, "as its door opens");
            player.wait(8000);
        }
        expectNoEmblemAnswers(player, wall, "once it is open");
        player.clickAt(wall.back().point);
        EXPECT_NE(player.caption(), wall.back().description);
        resumeFromMenu(player);
        expectNoEmblemAnswers(player, wall, "after the menu");
        // The last area has no next one whose cellar could be looked at.
        if (area == game::areaCount)
            continue;

        // Leaving hands out the next plates, and the next area's door is shut again.
        player.back();
        player.visit("downstairsRoom");
        EXPECT_EQ(roomShown(player), "");
        for (const Emblem& emblem : wall)
            EXPECT_EQ(answerAt(player, emblem.point), emblem.description) << "back in the next area";
    }
}

TEST_P(MemoryRoom, GildsTheMedallionsOfTheAreasWhoseDoorsHaveOpenedWhileTheCellarShows) {
    for (int area = 1; area <= game::areaCount; ++area) {
        SCOPED_TRACE(fmt::format("area {}", area));
        Player player(GetParam());
        enterWithTheKey(player, area);
        for (const char* id : {"medallions", "lockMedallions"}) {
            EXPECT_EQ(player.sees(id), area > 1) << id;
            if (area > 1) {
                // The state is the number of the area before: "2" in area 3. Area 1 has none, and
                // there the medallions are hidden.
                EXPECT_EQ(player.prop(id).as<mivra::props::States>().getState(), std::to_string(area - 1)) << id;
            }
        }
        player.use(game::areaKey(area), "door");
        player.wait(10'000);
        resumeFromMenu(player);
        EXPECT_FALSE(player.sees("medallions")) << "over the opened room";
        EXPECT_FALSE(player.sees("lockMedallions")) << "with the lock gone";
    }
}

PLAY_IN_EVERY_WAY(MemoryRoom);

// The pictures, at two pixels a unit as the frames are kept.

std::optional<Pixels> picture(const std::string& file) {
    // Binary mode keeps the bytes as they are. The result may hold no picture, so the tests assert
    // it before they use it.
    std::ifstream stream(std::filesystem::path(platform::findResourceRoots().back()) / folder / file, std::ios::binary);
    std::stringstream bytes;
    bytes << stream.rdbuf();
    return platform::render::decodeImage(bytes.str());
}

// The largest gap in one channel counts, not the sum, and alpha is left out: 240, 247, 255 against
// 230, 247, 200 gives 55.
int difference(Rgba a, Rgba b) {
    return std::max({std::abs(a.red - b.red), std::abs(a.green - b.green), std::abs(a.blue - b.blue)});
}

/// The light beyond an open door, as the manifest paints it.
constexpr Rgba light{240, 247, 255, 255};

// Right and bottom lie just outside, so contains holds for exactly as many pixels as area gives.
struct PixelRect {
    int left, top, right, bottom;

    bool contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    int area() const { return (right - left) * (bottom - top); }
};

/// Where a prop lies in a picture of the whole stage.
PixelRect placeOf(std::string_view id) {
    std::ifstream stream(std::filesystem::path(platform::findResourceRoots().back()) / folder / "stage.cfg");
    std::stringstream text;
    text << stream.rdbuf();
    const Value definition = Value::parse(text.str());
    for (const Value& prop : definition["props"].list()) {
        if (prop["id"].text() != id)
            continue;
        const Value& visual = prop["visual"];
        const auto pixel = [](double units) { return int(std::lround(units * 2)); };
        // Stage units have their origin in the middle of a stage of 700 by 360, and x and y give
        // the prop's centre. At two pixels a unit, x 100 and width 40 span (350 + 100 - 20) * 2 =
        // 860 to 940.
        return {pixel(350 + visual["x"].number() - visual["width"].number() / 2),
                pixel(180 + visual["y"].number() - visual["height"].number() / 2),
                pixel(350 + visual["x"].number() + visual["width"].number() / 2),
                pixel(180 + visual["y"].number() + visual["height"].number() / 2)};
    }
    // ADD_FAILURE records the failure without ending the test, so the caller goes on with an empty
    // rectangle.
    ADD_FAILURE() << "no " << id;
    return {};
}

TEST(MemoryRoomPictures, OpenTheRoomsOwnDoorAndEndOnTheOpenedRoom) {
    const PixelRect door = placeOf("door");
    for (int area = 1; area <= game::areaCount; ++area) {
        SCOPED_TRACE(fmt::format("area {}", area));
        const auto first = picture(fmt::format("doorAnim{}/1@2x.jpg", area));
        const auto last = picture(fmt::format("doorAnim{}/{}@2x.jpg", area, lastFrame));
        const auto opened = picture(fmt::format("room/{}@2x.jpg", area));
        ASSERT_TRUE(first && last);
        // These are the 700 by 360 units that placeOf reckons with, doubled; at another size its
        // rectangle would miss the door.
        ASSERT_EQ(first->size, (platform::PixelSize{1400, 720}));
        ASSERT_EQ(last->size, first->size);

        // What turns into the light beyond is the door in its own place, and nothing else.
        int lit = 0, litElsewhere = 0;
        for (int y = 0; y < first->size.height; ++y) {
            for (int x = 0; x < first->size.width; ++x) {
                // Lit means close to the light at the end and clearly changed since the first
                // frame, so what was pale from the start is not counted.
                const bool isLit =
                    difference(last->at(x, y), light) <= 10 && difference(last->at(x, y), first->at(x, y)) > 40;
                (door.contains(x, y) ? lit : litElsewhere) += isLit;
            }
        }
        // For a door of 100 by 200 pixels, more than 15000 have to turn to light inside it and
        // fewer than 200 elsewhere.
        EXPECT_GT(lit, door.area() * 3 / 4) << "the doorway stays shut";
        EXPECT_LT(litElsewhere, door.area() / 100) << "something else opens";

        // A later visit shows the opened room as the last frame leaves it.
        ASSERT_TRUE(opened) << "there is no opened room of the area";
        // The loop below indexes both pictures by the size of one, so the sizes have to match
        // first.
        ASSERT_EQ(opened->size, first->size);
        double total = 0;
        for (std::size_t index = 0; index < last->data.size(); ++index)
            total += difference(last->data[index], opened->data[index]);
        // The mean gap per pixel has to stay below 3 of 255, which leaves room for small
        // differences from compression.
        EXPECT_LT(total / double(last->data.size()), 3) << "the last frame is not the opened room";
    }
}

TEST(MemoryRoomPictures, LayTheDoorwaysLightAndTheLastPortalRoundTheDoorThatStandsOpenInIt) {
    const PixelRect place = placeOf("blankOpen");
    // The white doorway of every area, and the last area's portal and the light that it sheds, which is a picture of
    // the whole room.
    struct Layer {
        std::string file;
        int area;
        bool isWhole = false;
    };
    const std::vector<Layer> layers{{"blankOpen@2x.png", 1},    {"blankOpen@2x.png", 2},
                                    {"blankOpen@2x.png", 3},    {"blankOpen@2x.png", 4},
                                    {"neuronAnim/1@2x.png", 4}, {"stage4/portalLight@2x.png", 4, true}};
    for (const auto& [file, area, isWhole] : layers) {
        SCOPED_TRACE(fmt::format("{} in area {}", file, area));
        const auto layer = picture(file);
        const auto opened = picture(fmt::format("room/{}@2x.jpg", area));
        ASSERT_TRUE(layer && opened);
        // A layer of the whole room is read at the room's own coordinates, the others from the
        // doorway's corner: with that corner at 600, x 610 is column 610 of the first kind and
        // column 10 of the second.
        const int left = isWhole ? 0 : place.left, top = isWhole ? 0 : place.top;
        // Within the doorway's edges, which JPEG and scaling blur into the frame.
        int leaf = 0, hidden = 0;
        for (int y = place.top + 4; y < place.bottom - 4; ++y)
            for (int x = place.left + 4; x < place.right - 4; ++x)
                if (difference(opened->at(x, y), light) > 40) {
                    // Whatever in the doorway is not the light's colour is taken for the open
                    // door, and it counts as hidden where the layer is more than half opaque.
                    ++leaf;
                    hidden += layer->at(x - left, y - top).alpha > 128;
                }
        EXPECT_GT(leaf, place.area() / 20) << "no door stands open in the doorway";
        // The division is whole: 5000 pixels of door allow at most 499 hidden ones.
        EXPECT_LT(hidden, leaf / 10) << "the doorway covers the open door";
    }
}

} // namespace
} // namespace test
