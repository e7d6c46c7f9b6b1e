/*
 * Runs the close-up of four roller shutters that a key unlocks and clicks then move from step to
 * step. Steps and directions live in stage flags, so build() can hang the shutters as they were
 * left. A click jolts a locked shutter or slides an unlocked one; when a slide ends, judge()
 * compares all steps with the answer and opens the hatch.
 */
#include "game/stages/stage3/alley/Alley.hpp"
#include "mivra/audio/Audio.hpp"
#include "mivra/core/Core.hpp"

namespace game::alley {
namespace {

constexpr StageFlag shutterDirection{stages::shutters, "shutter{}Direction"};

// Steps count from 1 and are listed by shutter index, also from 1: shutter 1 belongs on step 4,
// shutter 4 on step 5.
constexpr std::array answer{4, 2, 1, 5};
/// From the centre of the screen.
constexpr std::array<float, shutterSteps> stepHeights{-52, -77, -102, -126, -154};
// Y grows downwards, so this hangs 12 units below the first step at -52.
constexpr float lockedHeight = -40;

/// Four roller shutters, each to be raised as high as its stone shape is heavy.
class Shutters final : public CloseUp {
public:
    using CloseUp::CloseUp;

private:
    void build() override {
        hideIf(wasPickedUp("pipePiece1") || isSet(pipesSolved), {"pipes"});
        for (Prop* shutter : props("shutter")) {
            const int step = shutterStep(*this, shutter->index());
            set(shutterPosition(shutter->index()), step);
            // A shutter on step 3 reads stepHeights[2], and so hangs 102 above the centre.
            hang(*shutter, isSet(shuttersUnlocked) ? stepHeights[step - 1] : lockedHeight);
        }
        // Must come before the lines below, which read the flag that it may set. It also catches a
        // last slide that was cut short by leaving the stage, since its step was already saved.
        judge();
        hideIf(isSet(shuttersSolved), {"hatch"});
        hideIf(!isSet(shuttersSolved), {"hatchOpen", "key"});
        hideIf(isSet(mainDoorUnlocked), {"key"});
        showIf(isSet(shuttersUnlocked), {"light"});

        onClick("pipes", [this] {
            hide({"pipes"});
            handOut({"pipePiece1", "pipePiece2", "pipePiece3"}, "|I picked up some pipes.|");
        });
        remarkWhenDone([this] { return isSet(shuttersSolved); }, {"shutter"});
        onClick("shutter", [this](Prop& shutter) { isSet(shuttersUnlocked) ? slide(shutter) : jolt(shutter); });
        onClick("hatch", [this] {
            play("generic-doorLocked");
            say(isSet(shuttersUnlocked) ? "|Still shut. The shutters must have to stand just so.|"
                                        : "|It won't open. The rod from the lock holds it shut.|");
        });
        for (const std::string_view lock : {"shutterLock", "shutter"})
            onUse("shutterKey", lock, [this] { unlock(); });
    }

    void hang(Prop& shutter, float height) { shutter.visual().y = centre().y + height; }

    void jolt(Prop& shutter) {
        constexpr float slack = 5;

        say("|They seem to be locked shut.|");
        play("alley-shuttersLocked");
        // Put back first, so that quick clicks in mid-jolt start again from the same height
        // instead of creeping upwards.
        hang(shutter, lockedHeight);
        tween(shutter, {.time = 50, .y = shutter.getY() - slack, .onComplete = [this, &shutter] {
                            hang(shutter, lockedHeight);
                        }});
    }

    // The flag is set at once but the shutters let go later, so a click in between already slides
    // one. That is why release() looks for movement first.
    void unlock() {
        set(shuttersUnlocked);
        useUp("shutterKey");
        play("generic-keyInsert");
        after(250, [this] {
            show({"light"});
            play("generic-beep");
            say("|The shutters are unlocked now.|");
            for (Prop* shutter : props("shutter"))
                after(random(50, 150), [this, shutter] { release(*shutter); });
            play("alley-shutterSlide");
            after(500, [this] { mivra.audio->stop("alley-shutterSlide"); });
        });
    }

    /// It springs up to its first step, unless a quick hand has moved it on already.
    void release(Prop& shutter) {
        // One shutter makes the noise for all, or it would play once for every shutter.
        if (shutter.index() == 1)
            play("alley-shuttersLocked");
        if (!isMoving(shutter))
            hang(shutter, stepHeights[shutterStep(*this, shutter.index()) - 1]);
    }

    void slide(Prop& shutter) {
        if (isSet(shuttersSolved))
            return;
        // A click on a shutter that is still moving repeats the sound but changes no step.
        play("alley-shutterSlide");
        if (isMoving(shutter))
            return;

        const int index = shutter.index();
        // The direction counts as 1 until one has been saved. Both results are stored before the
        // tween starts, so the flags run ahead of the picture while it moves.
        const auto [step, direction] =
            BouncingSlider{shutterStep(*this, index), get(shutterDirection(index)).integer(1)}.stepped(shutterSteps);
        set(shutterPosition(index), step);
        set(shutterDirection(index), direction);
        tween(shutter, {.time = 250, .y = centre().y + stepHeights.at(step - 1), .onComplete = [this] { judge(); }});
    }

    void judge() {
        const auto isRight = [this](const Prop* shutter) {
            return shutterStep(*this, shutter->index()) == answer.at(shutter->index() - 1);
        };
        // Once solved, this returns early, so the shapes are used up and the hatch is revealed a
        // single time, however often build() calls it.
        if (isSet(shuttersSolved) || !std::ranges::all_of(props("shutter"), isRight))
            return;
        set(shuttersSolved);
        for (const std::string_view shape : {"shapeRhomboid", "shapePyramid", "shapeCube", "shapeRectangle"})
            useUp(shape);
        hide({"hatch"});
        reveal({"hatchOpen", "key"});
    }
};

} // namespace

void addShutters(ScriptRegistry& scripts) {
    scripts.add<Shutters>(stages::shutters, stages::main);
}

} // namespace game::alley
