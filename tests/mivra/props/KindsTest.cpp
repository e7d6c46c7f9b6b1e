/*
 * Checks the kinds of prop by what they put on the screen, mostly as the letters of the lit
 * channels at their centre, so that a short string tells which picture is showing. The tests reach
 * the gallery's props through as, which gives the wanted kind or throws, and then let time pass,
 * because pictures, particles and videos move with the clock. The effects are judged instead by
 * difference, which compares a prop with the plain one in a single screenshot.
 */
#include "mivra/input/Input.hpp"
#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/settings/Settings.hpp"
#include "mivra/props/Animation.hpp"
#include "mivra/props/Emitter.hpp"
#include "mivra/props/Sprite.hpp"
#include "mivra/props/States.hpp"
#include "mivra/props/TextField.hpp"
#include "mivra/props/Texture.hpp"
#include "mivra/props/Video.hpp"
#include "platform/files/Files.hpp"
#include "tests/mivra/props/Gallery.hpp"

namespace mivra {
namespace {

using test::Gallery;
using testing::ElementsAre;

TEST(Animation, LoopsPastItsFirstPictureAndTellsItsListener) {
    Gallery game("kinds");
    auto& animation = game.prop("animation").as<props::Animation>();
    animation.setFrame(1);
    std::string heard;
    animation.setListener([&](const AnimationEvent& event) {
        heard += event.phase == AnimationEvent::Phase::Ended ? "." : std::to_string(event.frame);
    });
    const auto watch = [&](int pictures) {
        std::string seen;
        for (int i = 0; i < pictures; ++i) {
            game.step(2);
            seen += game.channelsOf(animation);
        }
        return seen;
    };

    // Frame 2 shows g, 3 shows b, 4 still shows the last picture and ends the run, and the next is
    // 2, so the loop starts again at the second picture.
    EXPECT_EQ(watch(4), "gbbg");
    EXPECT_EQ(heard, "234.2");
    animation.setDirection(-1);
    EXPECT_EQ(watch(3), "rrg");
    animation.pause();
    EXPECT_EQ(watch(2), "gg");
    animation.setSequence("back", true);
    EXPECT_EQ(watch(1), "b");
    // Backwards mirrors the first run with 1, 0, the end and 2. Neither the pause nor the change
    // of sequence is heard.
    EXPECT_EQ(heard, "234.210.2");
}

TEST(Animation, CanBeHeldOnItsLastPictureFromItsListener) {
    Gallery game("kinds");
    auto& animation = game.prop("animation").as<props::Animation>();
    animation.setListener([&](const AnimationEvent& event) {
        if (event.phase == AnimationEvent::Phase::Ended) {
            animation.stop();
            animation.setListener({});
            animation.setFrame(animation.countFrames());
        }
    });
    // A picture lasts two steps, so twenty are worth ten pictures of a film of three, and one that
    // was not held would have moved on.
    game.step(20);
    EXPECT_EQ(animation.getFrame(), 3);
    EXPECT_EQ(game.channelsOf(animation), "b");
}

TEST(Animation, OfManyFullPicturesHoldsOnlyAFew) {
    constexpr int count = 150;
    constexpr std::size_t pictureBytes = 1280 * 720 * 4;
    Gallery game("hotspots");
    const auto sample = platform::Path::temporary("sample.jpg");
    ASSERT_TRUE(game->display.save(game.stage().getVisual(), sample));
    for (int frame = 1; frame <= count; ++frame)
        game->files.write("game/stages/gallery/hotspots/film/" + std::to_string(frame) + "@2x.jpg",
                          *game->files.read(sample));

    const std::size_t before = game->display.textureMemoryUsed();
    game.add(R"({"visual": {"type": "animation", "path": "film/1.jpg", "count": 150, "time": 1}})");
    // Adding the prop may load one picture at most, not all 150.
    EXPECT_LE(game->display.textureMemoryUsed(), before + pictureBytes);
    for (int frame = 0; frame < count; ++frame) {
        game.step();
        game->display.draw();
    }
    // count / 3 is 50, so fewer than a third of the pictures may be in memory after 150 drawn
    // steps.
    EXPECT_LT(game->display.textureMemoryUsed(), before + count / 3 * pictureBytes);
}

TEST(Kinds, ShowTheirPicturesAtTheirOwnSize) {
    // A small and a large window, as the size in content units must not follow the window.
    for (const platform::PixelSize window : {platform::PixelSize{640, 360}, {1920, 1080}}) {
        Gallery game("kinds", {.windowSize = window});
        EXPECT_EQ(game.prop("texture").visual().size(), (Size{100, 60}));
        EXPECT_EQ(game.channelsOf(game.prop("frame")), "b");

        auto& states = game.prop("states").as<props::States>();
        states.setState(2);
        EXPECT_EQ(game.channelsOf(states), "g");
        states.setState("neither");
        EXPECT_EQ(game.channelsOf(states), "");

        auto& sprite = game.prop("sprite").as<props::Sprite>();
        sprite.setFrame(2);
        EXPECT_EQ(game.channelsOf(sprite), "b");

        auto& buffer = game.prop("buffer").as<props::Texture>();
        buffer.setPixel(2, 1, {1, 1, 0});
        // The changed pixel is looked for only after this call, which brings the picture on the
        // screen up to date.
        buffer.invalidateTexture();
        EXPECT_EQ(game.channelsAt(buffer.getPosition() + Point{15, -15}), "rg");

        // Converted from the member's own coordinates, so that the point is right whatever group
        // it sits in.
        const Point member = game.prop("member").visual().localToContent({});
        EXPECT_EQ(game.channelsAt(member), "rb");
        EXPECT_TRUE(game.prop("member").positionInBounds(member));
        EXPECT_THROW(buffer.as<props::Video>(), std::logic_error);
    }
}

TEST(Emitter, TakesTheColourModeAndStaysAsItWasLeft) {
    Gallery game("kinds");
    auto& emitter = game.prop("emitter").as<props::Emitter>();
    const auto colourAfterRefresh = [&] {
        game.mivra().refreshModeFilter();
        game.wait(300);
        return game.pixel(emitter.getPosition());
    };
    EXPECT_GT(colourAfterRefresh().r, 0.9f);
    game.Brondel().Settings.set("graphicsGrayscaleModeEnabled", true);
    const Colour grey = colourAfterRefresh();
    EXPECT_NEAR(grey.r, grey.b, 0.01);

    game.Brondel().Settings.set("graphicsGrayscaleModeEnabled", false);
    // Stopped before the refresh, which must not set it going again; the wait lets particles
    // already out fade.
    emitter.stop();
    EXPECT_LT(colourAfterRefresh().r, 0.3f);
}

TEST(TextField, KeepsTheNewestCharactersAndGivesTheKeyboardBack) {
    using Phase = props::TextField::Phase;
    Gallery game("kinds");
    auto& field = game.prop("field").as<props::TextField>();
    game.click(field.getPosition());
    EXPECT_TRUE(game.mivra().input->isKeyboardDisabled());

    std::vector<Phase> heard;
    field.addListener([&](const auto& event) { heard.push_back(event.phase); });
    game.type("é");
    // é is two bytes in UTF-8 but counts as one character, so it still fits beside the 1;
    // appending 34 then pushes both out.
    EXPECT_EQ(field.getText(), "1é");
    field.appendText("34");
    EXPECT_EQ(field.getText(), "34");
    game.pressKey("enter");
    EXPECT_THAT(heard, ElementsAre(Phase::Editing, Phase::Editing, Phase::Editing, Phase::Submitted, Phase::Ended));
    EXPECT_FALSE(game.mivra().input->isKeyboardDisabled());

    // The field has the keyboard again when its stage goes, and has to hand it back or the game's
    // keys would stay disabled.
    game.click(field.getPosition());
    game.stage().reload();
    EXPECT_FALSE(game.mivra().input->isKeyboardDisabled());
}

TEST(Video, PlaysToItsEndWithEitherPlayer) {
    for (const auto& system : {test::device::desktop(), test::device::windows(), test::device::console()}) {
        SCOPED_TRACE(system.platform);
        Gallery game("kinds", {.system = system, .settings = {{"graphicsRetroModeEnabled", true}}});
        Prop& video = game.prop("video");
        VideoVisual& player = video.as<props::Video>().player();
        int ends = 0;
        player.setListener([&](VideoVisual::Phase phase) { ends += phase == VideoVisual::Phase::Ended; });
        player.load();
        player.play();
        game.wait(300);
        EXPECT_EQ(game.channelsAt(game.at({140, -70})), "r");
        player.pause();
        // Longer than what remains of the video, which ends within 1200 ms of the resume, so a
        // player that ignored the pause would have ended here.
        game.wait(2000);
        EXPECT_EQ(ends, 0);
        player.resume();
        game.wait(1200);
        EXPECT_EQ(ends, 1);
    }
}

/// The mean difference between what two props of the same size show.
float difference(Gallery& game, const platform::Bitmap& picture, const Prop& a, const Prop& b) {
    const auto read = [&](Point point) {
        const Point pixel = game->display.contentToPixel(point);
        return picture.pixel(int(pixel.x), int(pixel.y));
    };
    float sum = 0;
    for (int y = -28; y < 28; ++y)
        for (int x = -48; x < 48; ++x) {
            const Point offset{float(x) + 0.25f, float(y) + 0.25f};
            const Colour first = read(a.getPosition() + offset), second = read(b.getPosition() + offset);
            sum += std::abs(first.r - second.r) + std::abs(first.g - second.g) + std::abs(first.b - second.b);
        }
    // The sum covers 56 * 96 points of three channels, so a constant gap of 0.1 gives 0.1.
    return sum / (56 * 96 * 3);
}

TEST(Effects, EachChangesItsPictureAndSurvivesARefreshOfTheColourMode) {
    Gallery game("effects", {.windowSize = {1200, 640}});
    game.mivra().refreshModeFilter();
    game.wait(700);
    const platform::Bitmap picture = game->display.screenshot();
    const Prop& plain = game.prop("plain");
    for (const Prop* prop : game.stage().getProps())
        if (prop->getParams()["visual"]["shader"]) {
            // Above 0.001 the effect does something; below 0.4 the picture is still close to the
            // plain one.
            EXPECT_THAT(difference(game, picture, *prop, plain), testing::AllOf(testing::Gt(0.001f), testing::Lt(0.4f)))
                << prop->getID();
        }
    EXPECT_FALSE(game.hasLogged("does not compile"));
}

TEST(Effects, TakeParametersAndBadTVRestsBetweenItsFits) {
    Gallery game("effects", {.windowSize = {1200, 640}});
    // At strength 0 the grain has to leave the picture as it was.
    game.mivra().applyShader(game.prop("filmGrain").visual(), Value::Map{{"name", "filmGrain"}, {"strength", 0}});
    // Waits for an absolute time, however long the loading took, so that badTV is caught at the
    // same moment in each run; the clock must not have passed 6283 yet.
    game.wait(6283 - game->clock.now());
    const platform::Bitmap picture = game->display.screenshot();
    EXPECT_LT(difference(game, picture, game.prop("filmGrain"), game.prop("plain")), 0.001f);
    EXPECT_LT(difference(game, picture, game.prop("badTV"), game.prop("plain")), 0.001f);
}

} // namespace
} // namespace mivra
