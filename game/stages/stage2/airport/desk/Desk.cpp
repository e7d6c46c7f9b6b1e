/*
 * Lets the player take weights by clicking their pictures and put them down by using them on the
 * shelf or the case. Both paths end in `move`, which updates `Baggage`, redraws and tests the
 * total. The first exact hit sets `hatchUnlocked`, after which `take` and `put` refuse and the
 * layout stays fixed.
 */
#include "game/stages/stage2/airport/Airport.hpp"
#include "game/stages/stage2/airport/desk/Baggage.hpp"
#include "game/stages/stage2/airport/desk/CaseDials.hpp"
#include "game/stages/stage2/airport/tvsLeft/Countdown.hpp"

#include <optional>

namespace game::airport {
namespace {

/// Six things move between the shelf, the suitcase and the hand, until the scale shows the allowance exactly.
class Desk final : public SeesTheCaseDials<SeesTheLockers<CloseUp>> {
public:
    using SeesTheCaseDials::SeesTheCaseDials;

private:
    using Place = Baggage::Place;

    // In hundredths of a pound, with the case included. The empty case is 2000 of it, which leaves
    // 1340: skull 800, bird 500, banana 25 and locker key 15.
    static constexpr int allowance = 3340;

    void build() override {
        // Must come before `showBaggage` and the handlers, which dereference it.
        _baggage.emplace(*this);
        showIf(!isSet(caseUnlocked), {"suitcase"});
        showDials("lockShape");
        showIf(isSet(caseUnlocked), {"caseOpen"});
        showIf(isSet(hatchUnlocked), {"hatch"});
        hideIf(!isSet(hatchUnlocked) || isSet(mainDoorUnlocked), {"hatchKey"});
        showBaggage();
        fitDyslexicFont("screen", dyslexicScreenScale);
        showLockers();
        showIf(Countdown(*this).isRunning(), {"tvButton"});

        for (const Weight& weight : weights)
            for (const char* place : {"shelf", "case"})
                onClick(pictureOf(place, weight.item), [this](Prop& picture) { take(picture["item"].text()); });
        onClick("screen", [this] { say("|The current weight is |" + _baggage->pounds() + " |pounds.|"); });
        onAnyUse([this](std::string_view item, const mivra::ItemTarget& target) { return put(item, target.getID()); });
    }

    void take(const std::string& item) {
        if (isSet(hatchUnlocked))
            return say("|The weight is just right now. I'll leave everything where it is.|");
        // Asked before `move`, which clears the item from the case.
        if (_baggage->isInCase(item))
            play("airport-scalesBeep");
        move(item, Place::Elsewhere);
        pickUp(item);
    }

    // Returns whether the item was put down. The target's id decides the place by containing
    // "case" or "shelf", and "case" wins if it has both. Until the case is open, even the shelf is
    // refused.
    bool put(std::string_view item, std::string_view target) {
        if (!isSet(caseUnlocked)) {
            say("|I'll have to open the case before I can put anything in it.|");
            return false;
        }
        const bool isForCase = target.find("case") != target.npos;
        const bool isForShelf = target.find("shelf") != target.npos;
        if (isSet(hatchUnlocked) || !(isForCase || isForShelf) || !std::ranges::count(weights, item, &Weight::item))
            return false;

        play(isForCase ? "airport-scalesBeep" : "generic-metalPlace");
        useUp(item);
        move(item, isForCase ? Place::Case : Place::Shelf);
        return true;
    }

    // Taking something out can reach the allowance as well: with the apple added to the right four
    // the scale shows 33.7, and removing its 30 hundredths leaves 3340.
    void move(std::string_view item, Place place) {
        _baggage->move(item, place);
        showBaggage();
        if (_baggage->hundredths() == allowance) {
            set(hatchUnlocked);
            play("generic-accessGranted");
            reveal({"hatch", "hatchKey"});
        }
    }

    void showBaggage() {
        for (const Weight& weight : weights) {
            showIf(_baggage->isOnShelf(weight.item), {pictureOf("shelf", weight.item)});
            showIf(_baggage->isSeenInCase(weight.item), {pictureOf("case", weight.item)});
        }
        showIf(_baggage->isSeenInCase("skull") && _baggage->isSeenInCase("statue"), {"skullStatue"});
        prop("screen").as<Label>().setText(_baggage->pounds() + " " + translate("|lbs|"));
    }

    std::optional<Baggage> _baggage;
};

} // namespace

void addDesk(ScriptRegistry& scripts) {
    scripts.add<Desk>(stages::desk, stages::main);
}

} // namespace game::airport
