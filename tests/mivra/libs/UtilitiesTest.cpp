/*
 * Pins down the exact results of the small helpers, including the odd ones that callers may depend
 * on. Text, list, geometry and colour helpers are static and are called directly, so their tests
 * need no fixture. Those that touch files, the display, random numbers or the system go through
 * Brondel, which the Basics fixture provides. Tests of several systems call startOn for each one
 * and then ask Brondel again.
 */
#include "tests/mivra/libs/FoundationFixture.hpp"

#include "mivra/libs/colour/Colour.hpp"
#include "mivra/libs/device/Device.hpp"
#include "mivra/libs/fonts/Fonts.hpp"
#include "mivra/libs/maths/Maths.hpp"
#include "mivra/libs/modules/Modules.hpp"
#include "mivra/libs/random/Random.hpp"
#include "mivra/libs/utilities/DirTree.hpp"
#include "mivra/libs/utilities/Utilities.hpp"
#include "platform/display/Display.hpp"

#include <set>

namespace test {
namespace {

using brondel::Maths;
using brondel::Utilities;
using platform::TouchPhase;

struct Basics : FoundationTest {};

TEST(Texts, AreCutAndRespelt) {
    // A single dash cuts although the separator has two, and empty pieces are dropped.
    EXPECT_THAT(Utilities::splitString("-stage1--house-computer-", "--"), ElementsAre("stage1", "house", "computer"));
    EXPECT_EQ(Utilities::trimWhitespace(" \t a b\n"), "a b");
    EXPECT_EQ(Utilities::splitCamelCase("fooBar"), "Foo Bar");
    // Each capital gets a space in front, even one that opens the text.
    EXPECT_EQ(Utilities::splitCamelCase("FooBar"), " Foo Bar");
    EXPECT_EQ(Utilities::toCamelCase("Hello World"), "helloWorld");
    // The replacement goes in literally, percent sign included, and the dot it brings is not
    // replaced again.
    EXPECT_EQ(Utilities::replaceSpecialCharactersInString("a.b.%", ".", "%1."), "a%1.b%1.%");
    // The last folder goes together with the file name.
    EXPECT_EQ(Utilities::removeFilenameFromPath("game/images/door.png"), "game");
    // The extension is the piece after the first dot, not after the last.
    EXPECT_EQ(Utilities::getExtensionFromFilename("door.open.png"), "open");
    EXPECT_EQ(Utilities::toNumber(" 3\n"), 3);
    // The whole text has to be a finite number; blanks around it are allowed, as above, but
    // trailing letters are not.
    for (const char* text : {"", "3x", "nan", "inf"})
        EXPECT_EQ(Utilities::toNumber(text), std::nullopt) << text;
}

TEST(Lists, AreSearchedAndSorted) {
    const float angles[] = {0, 90, 180};
    // Positions count from 1. 45 is as far from 0 as from 90 and the earlier entry wins, while 46
    // is nearer to 90.
    EXPECT_EQ(Utilities::findNearestValue(angles, 45), 1);
    EXPECT_EQ(Utilities::findNearestValue(angles, 46), 2);
    EXPECT_TRUE(Utilities::tableContains(json(R"({"a":"x"})"), "x"));
    EXPECT_FALSE(Utilities::tableContains(json(R"(["a"])"), "x"));
    Value::List mixed{2, "10", 9};
    // Largest first, with "10" compared as the number 10 yet kept as text in the result.
    EXPECT_THAT(Utilities::sortTable(mixed), ElementsAre("10", 9, 2));
}

TEST_F(Basics, FoldersAreWalkedDepthFirstAndTheirFilesNamed) {
    for (const char* name : {"sfx/generic/door.open.ogg", "sfx/.DS_Store", "music/theme.ogg", "loose.ogg"})
        files().write(std::string("sounds/") + name, "x");

    std::vector<std::string> names;
    for (const Utilities::NamedFile& file : Brondel->Utilities.convertPathsToNames("sounds"))
        names.push_back(file.name);
    // Folders below the first level are joined to the name with a dash and the file name is cut at
    // its first dot. The hidden file and the one outside a subfolder get no name.
    EXPECT_THAT(names, ElementsAre("theme", "generic-door"));

    const std::string root = *files().fullPath("sounds/sfx/");
    names.clear();
    // Unlike the naming above, the walk reports hidden files and the folders themselves, a folder
    // before its contents. The root ends in a slash, so cutting off its length leaves relative
    // paths.
    for (brondel::DirTree walk(root); const auto entry = walk.next();)
        names.push_back(entry->path.substr(root.size()));
    EXPECT_THAT(names, ElementsAre(".DS_Store", "generic", "generic/door.open.ogg"));
    EXPECT_THROW(brondel::DirTree(""), std::invalid_argument);
}

TEST_F(Basics, ADraggedObjectFollowsOnlyTheFingerThatBeganOnIt) {
    auto& object = engine().display.add<platform::Group>();
    object.setPosition({100, 100});
    Brondel->Utilities.dragObject(object, {1, TouchPhase::Began, {5, 5}, {5, 5}});
    Brondel->Utilities.dragObject(object, {1, TouchPhase::Moved, {15, 25}, {5, 5}});
    Brondel->Utilities.dragObject(object, {2, TouchPhase::Moved, {70, 70}, {0, 0}});
    Brondel->Utilities.dragObject(object, {1, TouchPhase::Ended, {15, 25}, {5, 5}});
    Brondel->Utilities.dragObject(object, {1, TouchPhase::Moved, {90, 90}, {5, 5}});
    // Finger 1 moved by (10, 20) from where it began, which takes the object from (100, 100) to
    // (110, 120). Finger 2 never began on it, and the last move comes after the end; had that
    // counted, the object would be at (185, 185).
    EXPECT_THAT(object.position(), IsAt(110, 120));
}

TEST_F(Basics, AModuleIsSharedUntilItIsUnloaded) {
    using Counters = brondel::ModuleRegistry<int, int>;
    Brondel->Modules.of<Counters>().define<int>("game.counter");
    // Asking for the same registry type again gives the same registry, so the counter defined
    // above is found here.
    Counters& modules = Brondel->Modules.of<Counters>();
    modules.define("game.broken", [](int) -> std::shared_ptr<int> { throw std::runtime_error("no such prop"); });

    ++*modules.require("game.counter", 1);
    // The argument matters only when the module is built: the second call returns the shared 2,
    // and after unrequire a new one starts from 1 again.
    EXPECT_EQ(*modules.require("game.counter", 1), 2);
    modules.unrequire("game.counter");
    EXPECT_EQ(*modules.require("game.counter", 1), 1);
    EXPECT_EQ(modules.require("game.missing", 1), nullptr);
    // A maker that throws gives null, just like an unknown name, and its message goes to the log.
    EXPECT_EQ(modules.require("game.broken", 1), nullptr);
    EXPECT_TRUE(host->hasLogged("no such prop"));
}

TEST(Geometry, DirectionsRunClockwiseFromUp) {
    for (const float degrees : {0.0f, 45.0f, 90.0f, 180.0f, 270.0f})
        EXPECT_NEAR(Maths::angleBetweenVectors({}, Maths::vectorFromAngle(degrees)), degrees, 1e-3);
    // The y axis points down, so up is 0 degrees, right is 90 and left is 270.
    EXPECT_THAT(Maths::vectorFromAngle(90), IsAt(1, 0));
    EXPECT_EQ(Maths::normaliseAngle(-180), 180);
    // The result is signed and takes the short way round: 10 - 350 is -340, which becomes 20. A
    // half turn keeps its sign here, whereas normaliseAngle turns -180 into 180.
    EXPECT_EQ(Maths::differenceBetweenAngles(180, 0), -180);
    EXPECT_EQ(Maths::differenceBetweenAngles(10, 350), 20);
    // 300 is the same as -60, which lies beyond the limit of 30 on the negative side, so it stops
    // at -30. In the next line, left is -90 and stops at -45.
    EXPECT_EQ(Maths::limitRotation(0, 300, 30), -30);
    EXPECT_EQ(Maths::limitedAngleBetweenVectors({}, {-10, 0}, 0, 45), -45);
    EXPECT_THAT(Maths::rotatePoint({2, 1}, Maths::degToRad(90), {1, 1}), IsAt(1, 2));
}

TEST(Geometry, ShapesAreHitWhicheverWayTheyAreWound) {
    // An L made of a 4 by 2 block and a 2 by 2 block, so the area is 8 + 4 = 12. Both coordinates
    // of the centre are (8 * 2 + 4 * 1) / 12 = 5/3.
    std::vector<Point> hook{{0, 0}, {4, 0}, {4, 2}, {2, 2}, {2, 4}, {0, 4}};
    for (const float area : {12.0f, -12.0f}) {
        // This point is level with the inner edge from (4, 2) to (2, 2), where counting crossings
        // is easiest to get wrong. The next one lies in the notch.
        EXPECT_TRUE(Maths::pointInPolygon({1, 2}, hook));
        EXPECT_FALSE(Maths::pointInPolygon({3, 3}, hook));
        EXPECT_EQ(Maths::areaOfPolygon(hook), area);
        EXPECT_THAT(Maths::centreOfPolygon(hook), IsAt(5.0 / 3, 5.0 / 3));
        // Reversing the points in place winds the shape the other way for the second pass, which
        // flips the sign of the area and nothing else.
        Utilities::reverseTable(hook);
    }
    // Turned by 45 degrees, the long side runs through (3, 3), which is 4.24 from the centre and
    // within the half length of 5. (3, -3) is as far away across the short side, whose half is 1.
    EXPECT_TRUE(Maths::pointInRotatedRectangle({3, 3}, {}, {10, 2}, 45));
    EXPECT_FALSE(Maths::pointInRotatedRectangle({3, -3}, {}, {10, 2}, 45));
    EXPECT_TRUE(Maths::pointInCircle({3, 4}, {}, 5));
    // Circles that merely touch, at distance 5 with radii 2 and 3, have not collided, but a point
    // on the rim is inside and rectangles that share an edge do collide.
    EXPECT_FALSE(Maths::haveCirclesCollided({3, 4}, {}, 2, 3));
    EXPECT_TRUE(Maths::haveRectanglesCollided({0, 0, 1, 1}, {1, 0, 2, 1}));
}

TEST(Geometry, NumbersKeepTheirQuirks) {
    // Halves round towards the larger number, so -2.5 gives -2 rather than -3.
    EXPECT_EQ(Maths::round(-2.5), -2);
    EXPECT_EQ(Maths::round(1.25, 1), 1.3);
    EXPECT_EQ(Maths::normalise(5, 0, 4), 1);
    // The result is capped at 1 but not at 0, so values under the range come out negative.
    EXPECT_EQ(Maths::normalise(-2, 0, 4), -0.5);
    // With the bounds the wrong way round, the lower one wins.
    EXPECT_EQ(Maths::clamp(3, 5, 1), 5);
    EXPECT_EQ(Maths::rowColumnFromIndex(4, 3), (Maths::Cell{2, 1}));
    // With one side given, the other takes the same scale; with both given, each is fitted on its
    // own and the shape may be stretched.
    EXPECT_THAT(Maths::calculateScaleToFit({40, 20}, {}, 10), IsAt(0.5, 0.5));
    EXPECT_THAT(Maths::calculateScaleToFit({40, 20}, 80, 10), IsAt(2, 0.5));
}

TEST_F(Basics, RandomDrawsRepeatWithTheirSeedAndCoverTheirRange) {
    brondel::Random& random = Brondel->Random;
    random.init(0);
    const std::string first = random.uuid();
    EXPECT_THAT(first, testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    random.init(0);
    EXPECT_EQ(random.uuid(), first);

    std::set<int> drawn;
    std::set<std::vector<int>> orders;
    std::set<std::string> identifiers;
    // The loop ends once there are 2000 identifiers, and a repeated one stops the test instead of
    // leaving it to run on. That is plenty of draws to see both ends of the range and all six
    // orders of three items.
    for (std::vector list{1, 2, 3}; identifiers.size() < 2000;) {
        drawn.insert(random.inRange(3));
        orders.insert(Brondel->Utilities.shuffleTable(list));
        ASSERT_TRUE(identifiers.insert(random.uuid()).second);
    }
    EXPECT_THAT(drawn, ElementsAre(0, 1, 2, 3));
    EXPECT_EQ(orders.size(), 6U);

    brondel::RandomTextOptions options{.includeSymbols = false, .includeUppercase = false, .includeSpaces = false};
    EXPECT_THAT(random.string(200, options), testing::MatchesRegex("[0-9a-z]{200}"));
    options.beginWithALetter = true;
    // The result stops at 36 characters however many are asked for, as many as there are digits
    // and lowercase letters.
    EXPECT_THAT(random.stringEX(2000, options), testing::MatchesRegex("[a-z][0-9a-z]{35}"));
}

TEST(Colours, AreReadFromHexadecimalTextAndToned) {
    using brondel::Colour;
    // Digits are read in pairs, and a last single digit stands alone: 74, c3 and c are 116, 195
    // and 12. In the next line the fourth pair is ignored.
    EXPECT_EQ(Colour::hexToRGB("#74c3c"), (platform::Colour{116 / 255.0f, 195 / 255.0f, 12 / 255.0f}));
    EXPECT_EQ(Colour::hexToRGB("FFA30180"), (platform::Colour{1, 163 / 255.0f, 1 / 255.0f}));
    for (const char* text : {"", "#fff", "-1-1-1", "purple"})
        EXPECT_EQ(Colour::hexToRGB(text), std::nullopt) << text;
    const platform::Colour sepia = Colour::rgbToSepia({1, 1, 1, 0.5f});
    // White stays at full red and green, only blue drops, and the alpha passes through.
    EXPECT_THAT((std::array{sepia.r, sepia.g, sepia.b, sepia.a}), ElementsAre(1, 1, testing::FloatEq(0.937f), 0.5f));
}

TEST_F(Basics, OnlyTheConsoleTakesItsOwnFonts) {
    for (const auto& [system, file] : {std::pair{device::desktop(), "plain.ttf"}, {device::console(), "thin.ttf"}}) {
        startOn({.system = system});
        Brondel->Fonts.registerFont("photoTime", "plain.ttf");
        Brondel->Fonts.registerFont("photoTime-switch", "thin.ttf");
        // The console looks for the name with "-switch" added; elsewhere that entry has no effect.
        EXPECT_EQ(Brondel->Fonts.get("photoTime"), file);
        EXPECT_EQ(Brondel->Fonts.get("unknown"), "unknown");
    }
}

TEST_F(Basics, LinuxIsNeitherAMacNorASteamBuildByDefault) {
    EXPECT_FALSE(Brondel->Device.architectureIsOSX());
    EXPECT_FALSE(Brondel->Device.isSteam());
    // A folder with the library's name does not count, only a file does. It has to go before the
    // file can take its name.
    files().createDirectory("libsteam_api.so");
    EXPECT_FALSE(Brondel->Device.isSteam());
    files().remove("libsteam_api.so");
    files().write("libsteam_api.so", "");
    EXPECT_TRUE(Brondel->Device.isSteam());

    startOn({.system = device::macOS()});
    EXPECT_TRUE(Brondel->Device.architectureIsOSX());
}

TEST_F(Basics, EachDeviceIsOfOneKind) {
    const std::pair<platform::SystemInfo, std::string> cases[] = {{device::windows(), "desktop"},
                                                                  {device::web(), "web"},
                                                                  {{.platform = "Android", .model = "KFOT"}, "mobile"},
                                                                  {device::television(), "tv"},
                                                                  {device::console(), "console"}};
    for (const auto& [system, kind] : cases) {
        startOn({.system = system});
        const brondel::Device& is = Brondel->Device;
        // Joins the names of all kinds that apply, so a device that is two kinds at once, or none,
        // fails as well as one of the wrong kind.
        EXPECT_EQ(std::string(is.isDesktop() ? "desktop" : "") + (is.isWeb() ? "web" : "") +
                      (is.isMobile() ? "mobile" : "") + (is.isTV() ? "tv" : "") + (is.isConsole() ? "console" : ""),
                  kind);
    }
}

} // namespace
} // namespace test
