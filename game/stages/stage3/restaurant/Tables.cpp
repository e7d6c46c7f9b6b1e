/*
 * Runs the restaurant's two candlelit tables and the close-up of the doughnut on the right one.
 * The left table's heaps are wiped away to uncover shapes, and pouring the pepper there is what
 * brings up the second heap. The right table takes the three condiments and opens a hatch with the
 * door key once all are in place. All progress is kept in flags, which each build reads to put its
 * props back as they were. Doughnut changes nothing and only mirrors the flags that RightTable
 * sets.
 */
#include "game/stages/stage3/restaurant/Restaurant.hpp"

#include "mivra/audio/Audio.hpp"
#include "mivra/core/Core.hpp"

namespace game::restaurant {
namespace {

/// Either table has a candle, which is as hot as it looks.
class CandlelitTable : public CloseUp {
public:
    using CloseUp::CloseUp;

protected:
    void build() override {
        onClick("flame", [this] {
            stage->flash({}, burnTime, burn);
            play("generic-ouch");
        });
    }

private:
    static constexpr double burnTime = 500;
    static constexpr platform::Colour burn{1, 0, 0, 0.25f};
};

/// Wiping away the salt, and the pepper once it has been poured, leaves the shapes for the box.
class LeftTable final : public CandlelitTable {
public:
    using CandlelitTable::CandlelitTable;

    // Cuts off the sound that a click on a heap started, as the player may step back while the
    // wiping is still under way.
    bool onGoToPreviousStage() override {
        mivra.audio->stop("restaurant-dustOff");
        return false;
    }

private:
    // The number of the last picture of a heap, and also the flag value that marks the heap as
    // done, so the two have to stay equal.
    static constexpr int wipedAway = 6;
    static constexpr double wipeTime = 250;

    // The base build must be called here, or this table's candle would not respond. RightTable
    // does the same.
    void build() override {
        CandlelitTable::build();
        addHeap("salt", "|There must have been something sticky under the salt.|");
        addHeap("pepper", "|I'm assuming that means something.|");
        showIf(isSet(pepperPoured), {"pepper"});

        // The pepper pot works once and is not used up, because it is still needed for the cruet
        // stand. The empty salt pot only gets a remark and then falls through to the refusal
        // below.
        onAnyUse([this](std::string_view item, const mivra::ItemTarget&) {
            if (item == "saltPot")
                say("|The salt pot is empty.|");
            if (item != "pepperPot" || isSet(pepperPoured))
                return false;
            set(pepperPoured);
            show({"pepper"});
            play("restaurant-pepperPour");
            return true;
        });
    }

    // Restores a heap from its flag and makes it wipeable. An untouched heap has no stored number
    // and starts at picture 1. A wiped one gets its remark at once, since the click that would
    // have given it was in an earlier visit.
    void addHeap(std::string_view id, std::string_view remark) {
        const auto isWiped = [this, id] { return get(heapStage(id)) == wipedAway; };
        const auto describe = [this, id, remark] {
            prop(id).setVerb("lookAt");
            prop(id).setDescription(remark);
        };

        prop(id).as<States>().setState(get(heapStage(id)).integer(1));
        if (isWiped())
            describe();
        // The flag jumps straight to 6 before the pictures have run. A second click during the
        // wiping therefore does nothing, and a player who leaves midway finds the heap fully wiped
        // on return.
        onClick(id, [=, this](Prop& heap) {
            if (isWiped())
                return;
            describe();
            play("restaurant-dustOff");
            set(heapStage(id), wipedAway);
            wipe(heap, 2);
        });
    }

    // Shows one picture and books the next until the last is reached. Starting from 2, it shows 3,
    // 4, 5 and 6 at steps of 250, so the heap is gone 1000 after the click.
    void wipe(Prop& heap, int picture) {
        heap.as<States>().setState(picture);
        if (picture < wipedAway)
            after(wipeTime, [this, &heap, picture] { wipe(heap, picture + 1); });
    }
};

struct Condiment {
    std::string_view id;
    std::string_view item;
};

// Pairs the name used for both the prop and its flag with the item the player carries. The check
// for a full stand runs over this list, so an entry added here also becomes a condition for the
// key.
constexpr std::array<Condiment, 3> condiments{{{"salt", "saltPot"}, {"pepper", "pepperPot"}, {"oil", "oilBottle"}}};

/// The cruet stand gives up the door key when all three of its places are filled.
class RightTable final : public CandlelitTable {
public:
    using CandlelitTable::CandlelitTable;

private:
    void build() override {
        CandlelitTable::build();
        hideIf(!isSet(cruetUnlocked), {"hatch", "key"});
        // Comes after the line above so that an open hatch is shown empty once the door has been
        // unlocked.
        hideIf(isSet(mainDoorUnlocked), {"key"});

        for (const Condiment& condiment : condiments) {
            showIf(isSet(onCruet(condiment.id)), {condiment.id});
            onClick(condiment.id, [this, condiment] { takeBack(condiment); });
            onUseIf(
                condiment.item, [this, condiment] { return !isSet(onCruet(condiment.id)); },
                [this, condiment] { place(condiment); });
        }
    }

    // The reverse of place, allowed only while the hatch is shut. Clearing the flag also lets the
    // same item be put back later, as its use depends on the place being empty.
    void takeBack(const Condiment& condiment) {
        if (isSet(cruetUnlocked))
            return say("|The hatch is open now. The cruet can stay as it is.|");
        set(onCruet(condiment.id), false);
        hide({condiment.id});
        pickUp(condiment.item);
    }

    // The flag is set first so that the check at the end counts the condiment just placed. With
    // salt and pepper already standing, placing the oil makes all three true and opens the hatch.
    void place(const Condiment& condiment) {
        set(onCruet(condiment.id));
        show({condiment.id});
        useUp(condiment.item);
        play("generic-metalPlace");
        if (std::ranges::all_of(condiments, [this](const Condiment& each) { return isSet(onCruet(each.id)); })) {
            set(cruetUnlocked);
            reveal({"hatch", "key"});
        }
    }
};

/// The cruet stand stands behind the doughnut.
class Doughnut final : public CloseUp {
public:
    using CloseUp::CloseUp;

private:
    void build() override {
        for (const std::string_view condiment : {"pepper", "oil"})
            showIf(isSet(onCruet(condiment)), {condiment});
        showIf(isSet(cruetUnlocked), {"hatch"});
    }
};

} // namespace

void addTables(ScriptRegistry& scripts) {
    scripts.add<LeftTable>(stages::leftTable, stages::main);
    scripts.add<RightTable>(stages::rightTable, stages::main);
    scripts.add<Doughnut>(stages::doughnut, stages::rightTable);
}

} // namespace game::restaurant
