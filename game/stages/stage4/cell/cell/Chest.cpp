/*
 * Takes the player from the cell's inside through the chest's lock to the open chest. All four
 * stages draw the lock's quarters from one stored list, so the pattern looks the same in each. On
 * the lock itself every click flips a quarter, stores the whole list and compares it with the
 * solution. Solving it leads to a short opening stage, which moves on to the open chest by itself.
 */
#include "game/stages/stage4/cell/Cell.hpp"

namespace game::cell {
namespace {

/// For each ring, a map from its quarters to whether they are lit.
constexpr StageFlag litQuarters{stages::chestLock, "currentSequence"};

/// A view of the chest's lock, with its quarters lit as they were left.
class ChestFront : public CloseUp {
public:
    using CloseUp::CloseUp;

protected:
    void build() override {
        const Value saved = get(litQuarters);
        // Rings are counted from 1 on the stage and from 0 in the list.
        for (Prop* segment : props("segment"))
            light(*segment, bool(saved.at(segment->index() - 1)[(*segment)["segment"].text()]));
    }
};

class Inside final : public ChestFront {
public:
    using ChestFront::ChestFront;

private:
    void build() override {
        ChestFront::build();
        showIf(isSet(chestUnlocked), {"chestOpen"});
        showIf(isSet(chestUnlocked) && !wasPickedUp("handcuffKey"), {"chestKey"});
        // The flag is read at the click: a locked chest leads to its lock, an open one straight to
        // its contents.
        onClick("chest", [this] { goTo(isSet(chestUnlocked) ? stages::openChest : stages::chestLock); });
    }
};

/// Nine rings in quarters, to be lit like what is left of the nine doughnuts.
class ChestLock final : public ChestFront {
public:
    using ChestFront::ChestFront;

private:
    // One entry per ring, in index order, naming the quarters that must be lit. The first ring
    // needs ne, se and sw lit and nw dark.
    static constexpr std::array<std::string_view, 9> uneaten{
        "ne se sw",    "ne nw sw", "ne nw",       //
        "ne nw se sw", "ne se",    "ne nw se sw", //
        "ne nw se sw", "nw se sw", "ne nw",
    };

    void build() override {
        ChestFront::build();
        onClick("segment", [this](Prop& segment) {
            if (isSet(chestUnlocked))
                return;
            light(segment, !isLit(segment));
            // Stored before the check, so a half-finished pattern also survives leaving the lock.
            save();
            if (std::ranges::all_of(props("segment"), isRight))
                unlock();
            play("generic-beep");
        });
    }

    // True when the quarter's light agrees with the solution either way, so lighting everything
    // does not open the chest: ring 5 needs ne and se only.
    static bool isRight(const Prop* segment) {
        const std::string_view quarters = uneaten.at(segment->index() - 1);
        return isLit(*segment) == (quarters.find((*segment)["segment"].text()) != quarters.npos);
    }

    // Rebuilds the list from the props instead of changing one entry, so it always covers all nine
    // rings.
    void save() {
        std::array<Value::Map, uneaten.size()> rings;
        for (const Prop* segment : props("segment"))
            rings.at(segment->index() - 1)[(*segment)["segment"].text()] = isLit(*segment);
        set(litQuarters, Value::List(rings.begin(), rings.end()));
    }

    // The flag is set before the wait, which stops further clicks from spoiling the solved
    // pattern.
    void unlock() {
        play("cell-chestUnlock");
        set(chestUnlocked);
        after(revealDelay, [this] {
            play("cell-chestOpen");
            goTo(stages::openingChest);
        });
    }
};

// A stage in passing, with nothing to click here; it goes on to the open chest after the delay.
class OpeningChest final : public ChestFront {
public:
    using ChestFront::ChestFront;

private:
    void build() override {
        ChestFront::build();
        after(revealDelay, [this] { goTo(stages::openChest); });
    }
};

class OpenChest final : public ChestFront {
public:
    using ChestFront::ChestFront;

private:
    void build() override {
        ChestFront::build();
        // On the way from the lock this sound was already played by unlock, so it is played here
        // only when an already unlocked chest is opened from inside the cell.
        if (cameFrom(stages::inside))
            play("cell-chestOpen");
        hideIf(isSet(handcuffsPlaced), {"handcuffKey"});
    }
};

} // namespace

void addChest(ScriptRegistry& scripts) {
    scripts.add<Inside>(stages::inside, stages::main);
    scripts.add<ChestLock>(stages::chestLock, stages::inside);
    scripts.add<OpeningChest>(stages::openingChest, stages::inside);
    scripts.add<OpenChest>(stages::openChest, stages::inside);
}

} // namespace game::cell
