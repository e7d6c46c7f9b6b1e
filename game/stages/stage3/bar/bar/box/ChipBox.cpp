/*
 * Covers the counter, the closed box on it and the opened box. Chips go into two hollows in either
 * order, each recorded by its own flag; the second one sets boxOpen and leads to the open box. The
 * counter reads the same flags to draw the box and to choose which of the two box stages a click
 * leads to.
 */
#include "game/stages/stage3/bar/Bar.hpp"

namespace game::bar {
namespace {

class Counter final : public CloseUp {
public:
    using CloseUp::CloseUp;

private:
    void build() override {
        showIf(isSet(leftChipPlaced) && !isSet(boxOpen), {"chipLeft"});
        showIf(isSet(rightChipPlaced) && !isSet(boxOpen), {"chipRight"});
        showIf(isSet(boxOpen), {"openLid"});
        hideIf(!isSet(boxOpen) || wasPickedUp("barDoorKey"), {"key"});
        showIf(isSet(songPicked), {"jukeboxHatch"});
        hideIf(!isSet(songPicked) || wasPickedUp("chip2"), {"jukeboxChip"});
        onClick("box", [this] { goTo(isSet(boxOpen) ? stages::openBox : stages::box); });
        // A chip offered to the box from here is meant for its lid, seen closer.
        for (const char* chip : {"chip1", "chip2"})
            onUse(chip, "box", [this](Prop&) { goTo(isSet(boxOpen) ? stages::openBox : stages::box); });
    }
};

/// Opens once the chips from the mirror and the jukebox both lie on its lid.
class ChipBox final : public CloseUp {
public:
    using CloseUp::CloseUp;

private:
    void build() override {
        addHollow("chip1", "chipLeft", leftChipPlaced);
        addHollow("chip2", "chipRight", rightChipPlaced);
        // With both chips placed no branch applies and nothing is said, as the box is already
        // opening.
        onClick("box", [this] {
            if (!isSet(leftChipPlaced) && !isSet(rightChipPlaced))
                say("|Looks like I can place some small round things here.|");
            else if (!isSet(rightChipPlaced))
                say("|I need another to go on the right.|");
            else if (!isSet(leftChipPlaced))
                say("|I need another to go on the left.|");
        });
    }

    void addHollow(std::string_view chip, std::string_view picture, StageFlag placed) {
        showIf(isSet(placed), {picture});
        // Captured by copy, since the handler runs long after this call has returned. The views
        // stay valid because the callers pass string literals.
        onUse(chip, [=, this] {
            set(placed);
            show({picture});
            useUp(chip);
            play("generic-metalPlace");
            // Checked after this chip's own flag is set, so whichever chip comes second opens the
            // box.
            if (isSet(leftChipPlaced) && isSet(rightChipPlaced))
                open();
        });
    }

    // The flag is set before the delay, so a player who leaves during it still finds the box open
    // from the counter.
    void open() {
        set(boxOpen);
        after(revealDelay, [this] {
            play("bar-pokerBoxOpen");
            goTo(stages::openBox);
        });
    }
};

class OpenBox final : public CloseUp {
public:
    using CloseUp::CloseUp;

private:
    void build() override {
        hideIf(isSet(mainDoorUnlocked), {"key"});
        showIf(isSet(songPicked), {"jukeboxHatch"});
    }
};

} // namespace

void addChipBox(ScriptRegistry& scripts) {
    scripts.add<Counter>(stages::counter, stages::main);
    scripts.add<ChipBox>(stages::box, stages::counter);
    scripts.add<OpenBox>(stages::openBox, stages::counter);
}

} // namespace game::bar
