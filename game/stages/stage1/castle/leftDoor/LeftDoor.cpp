/*
 * Runs the sealed door. Build draws it from the saved flags, and laying the pentagon in its socket
 * leads through raiseIfSealed to the door's animation, whose end event calls comeToRest. Since
 * doorOpen is set before the animation starts, a stage rebuilt midway shows the door already open.
 */
#include "game/scripts/View.hpp"
#include "game/stages/stage1/castle/Castle.hpp"

namespace game::castle {
namespace {

/// A stone door with two seals of wax. The first is there already; the second is the pentagon, which can be taken back.
class LeftDoor final : public CloseUp {
public:
    using CloseUp::CloseUp;

private:
    void build() override {
        const bool isOpen = isSet(doorOpen);
        showIf(isSet(sealPlaced(1)), {"shape1"});
        showIf(!isOpen, {"door"});
        showIf(isOpen, {"steps"});
        showIf(isOpen && (wasPickedUp("goldenShapes") || isSet(goldenShapesPlaced)), {"shapesTaken"});

        door().pause();
        door().setFrame(isOpen ? door().countFrames() : 1);
        door().setListener([this](const mivra::AnimationEvent& event) {
            if (event.phase == mivra::AnimationEvent::Phase::Ended)
                comeToRest();
        });

        onClick("slot", [this](Prop& slot) {
            if (!isSet(sealPlaced(slot.index())))
                say("|I think I can place a shape here.|");
        });
        // Clears only the seal's flag, so a door that has opened stays open when the pentagon is
        // taken back.
        onClick("shape2", [this] {
            set(sealPlaced(2), false);
            hide({"shape2"});
            pickUp("customShapePentagon");
        });
        for (const char* lump : {"shape1", "shape2", "moldableShape"})
            onUse(lump, [this] { say("|It won't fit here, I'll need to adjust it.|"); });
        addSocket({.item = "customShapePentagon",
                   .placed = sealPlaced(2),
                   .pictures = {"shape2"},
                   .cue = "castle-shapePlace",
                   .onPlaced = [this] { raiseIfSealed(); }});
    }

    // Checks the first seal alone, since the second one's socket is what calls it. The test of
    // doorOpen keeps a pentagon that is taken out and laid in again from replaying the opening.
    void raiseIfSealed() {
        if (!isSet(sealPlaced(1)) || isSet(doorOpen))
            return;

        set(doorOpen);
        play("generic-doorUnlock");
        play("castle-doorSlide");
        hide({"door"});
        door().resume();
    }

    void comeToRest() {
        // Read before the direction is flipped, because it also chooses the resting frame: the
        // last one after a forward run, frame 1 after a backward one.
        const bool hasRisen = door().getDirection() > 0;
        show({"steps"});
        door().pause();
        door().setDirection(hasRisen ? -1 : 1);
        door().setFrame(hasRisen ? door().countFrames() : 1, true);
    }

    Animation& door() const { return prop("doorAnimation").as<Animation>(); }
};

} // namespace

void addLeftDoor(ScriptRegistry& scripts) {
    scripts.add<LeftDoor>(stages::leftDoor, stages::main);
    scripts.add<View>(stages::steps, stages::leftDoor, GoneOnce{"shapes", goldenShapesPlaced},
                      GoneOnce{"key", boxUnlocked});
}

} // namespace game::castle
