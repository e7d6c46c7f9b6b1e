/*
 * Slides a flag down on a click, enters it in the order as it lands, and opens the box when all
 * seven have come down in the right order. A wrong order lights the red lamp and, after a delay,
 * raises the flags for a new try. An unfinished order is not saved, so each visit starts with the
 * flags up.
 */
#include "game/stages/stage1/school/School.hpp"

namespace game::school {
namespace {

constexpr double slideTime = 125;

/// Seven flags, to be pulled down in the order of the journey on the globe.
class LongBox final : public ClassroomView<CloseUp> {
public:
    using ClassroomView::ClassroomView;

private:
    void build() override {
        showClassroom();
        hide({"redLight", "greenLight"});
        for (Prop* flag : props("flag"))
            flag->visual().y -= flag->visual().height();

        // A flag is entered only when it lands, so isMoving() covers the way down and contains()
        // the time after.
        onClick("flag", [this](Prop& flag) {
            if (!isMoving(flag) && !_order.contains(flag["flag"]))
                slide(flag, 1, [this, &flag] { judge(_order.enter(flag["flag"])); });
        });
    }

    /// Down for 1, up for -1.
    void slide(Prop& flag, float direction, Action arrived) {
        // Measured from where the flag is now, so a slide begun while another is still running
        // would end at the wrong height.
        const float y = flag.visual().y + direction * flag.visual().height();
        tween(flag, {.time = slideTime, .y = y, .onComplete = [this, arrived = std::move(arrived)] {
                         play("generic-metalPlace");
                         arrived();
                     }});
    }

    void judge(Verdict verdict) {
        if (verdict == Verdict::Right) {
            play("school-valid");
            hide({"redLight"});
            show({"greenLight"});
            set(longBoxUnlocked);
            revealStage(stages::openLongBox);
        } else if (verdict == Verdict::Wrong) {
            play("school-invalid");
            show({"redLight"});
            after(revealDelay, [this] { raiseFlags(); });
        }
    }

    // Expects every flag to be down, since each goes up by its own height. With the order cleared,
    // isMoving() alone holds off clicks until they are up.
    void raiseFlags() {
        _order.clear();
        for (Prop* flag : props("flag"))
            slide(*flag, -1, [this] { hide({"redLight"}); });
    }

    OrderedPresses _order{"usa", "brazil", "britain", "africa", "australia", "china", "india"};
};

/// The opened long box, with the pole until it is taken, under the screen.
class OpenLongBox final : public ClassroomView<CloseUp> {
public:
    using ClassroomView::ClassroomView;

private:
    void build() override { showClassroom(); }
};

} // namespace

void addLongBox(ScriptRegistry& scripts) {
    scripts.add<LongBox>(stages::longBox, stages::main);
    scripts.add<OpenLongBox>(stages::openLongBox, stages::main);
}

} // namespace game::school
