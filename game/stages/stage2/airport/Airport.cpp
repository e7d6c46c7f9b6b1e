/*
 * Draws the lounge and the bag close-up from flags shared with the airport's other stages: lamps,
 * box, suitcase, baggage and countdown. `Baggage` objects are made on the spot, since the layout
 * itself lives in flags, so both views show what was last left at the desk. `addScripts` registers
 * these stages and calls the registration functions of the others.
 */
#include "game/stages/stage2/airport/Airport.hpp"

#include "game/scripts/MainStage.hpp"
#include "game/stages/stage2/airport/desk/Baggage.hpp"
#include "game/stages/stage2/airport/desk/CaseDials.hpp"
#include "game/stages/stage2/airport/tvsLeft/Countdown.hpp"
#include "game/stages/stage2/temple/Temple.hpp"
#include "mivra/audio/Audio.hpp"
#include "mivra/core/Core.hpp"

namespace game::airport {
namespace {

class Lounge final : public SeesTheCaseDials<SeesTheLockers<MainStage>> {
public:
    using SeesTheCaseDials::SeesTheCaseDials;

    // The sound is otherwise stopped only by `turnOff`, so a lounge that is left while the tap
    // runs has to stop it here.
    void onDestroy() override {
        if (_isTapRunning)
            mivra.audio->stop("airport-water");
    }

private:
    static constexpr double drinkTime = 2000;
    static constexpr double fillTime = 1000;

    void build() override {
        addExit({.closedDoor = {"doorClosed"}, .spentItems = {"lockerKey", "bird"}});
        markUsedIf(wasPickedUp(areaKey(2)) || isSet(temple::pipeFilled), {"filledPopcornBucket"});

        hide({"water"});
        showLockers();
        hideIf(isSet(boxOpen), {"bagKey"});
        for (Prop* lamp : props("light"))
            lamp->setVisible(isSet(lightOn(lamp->index())));
        showDesk();
        _countdown.resume(false);

        // Decided at the click, not in `build`, because the count can run out while the player
        // stands here.
        onClick("travelatorAnim", [this] { goTo(_countdown.isRunning() ? stages::litRide : stages::darkRide); });
        onClick("tap", [this] { runTap(drinkTime); });
        onUse("fixedPopcornBucket", "tap", [this] {
            useUp("fixedPopcornBucket");
            pickUpSilently({"filledPopcornBucket"});
            runTap(fillTime, "|I filled the bucket with water.|");
        });
    }

    void showDesk() {
        // Made before any item is asked for, since its constructor stores the starting layout if
        // there is none yet.
        const Baggage baggage(*this);
        showIf(isSet(caseUnlocked), {"caseOpen"});
        showDials("lockShape");
        showIf(isSet(hatchUnlocked), {"hatch"});
        hideIf(!isSet(hatchUnlocked) || wasPickedUp("airportDoorKey"), {"hatchKey"});
        for (const Weight& weight : weights) {
            showIf(baggage.isOnShelf(weight.item), {pictureOf("shelf", weight.item)});
            showIf(baggage.isSeenInCase(weight.item), {weight.item});
        }
        showIf(baggage.isSeenInCase("skull") && baggage.isSeenInCase("statue"), {"skullStatue"});

        prop("screen").as<Label>().setText(baggage.pounds() + " " + translate("|lbs|"));
        fitDyslexicFont("screen", dyslexicScreenScale);
    }

    // A fresh run replaces the one in progress: the pending timer is cancelled first, or it would
    // cut the new run short. A second click 1500 ms into a 2000 ms drink keeps the water on until
    // 3500 ms.
    void runTap(double milliseconds, std::string caption = {}) {
        stage->cancelTimer("water");
        _isTapRunning = true;
        show({"water"});
        play("airport-tapOn");
        play("airport-water");
        // The caption moves into the closure, which outlives this call.
        const auto turnOff = [this, caption = std::move(caption)] {
            _isTapRunning = false;
            hide({"water"});
            play("airport-tapOff");
            mivra.audio->stop("airport-water");
            if (!caption.empty())
                say(caption);
        };
        stage->performWithDelay(milliseconds, turnOff, 1, "water");
    }

    Countdown _countdown{*this};
    bool _isTapRunning = false;
};

/// The bag by the seats, with the locker's key hung on it. The suitcase on the desk lies beyond it.
class Bag final : public CloseUp {
public:
    using CloseUp::CloseUp;

private:
    void build() override {
        hideIf(isSet(boxOpen), {"key"});
        const Baggage baggage(*this);
        showIf(isSet(caseUnlocked), {"caseOpen"});
        // With the case closed neither picture shows, though both things may be lying in it.
        for (const char* item : {"skull", "statue"})
            showIf(baggage.isSeenInCase(item), {item});
        showIf(baggage.isSeenInCase("skull") && baggage.isSeenInCase("statue"), {"skullStatue"});
    }
};

} // namespace

void addScripts(ScriptRegistry& scripts) {
    scripts.add<Lounge>(stages::main);
    scripts.add<Bag>(stages::bag, stages::main);
    scripts.add<CloseUp>(stages::beer, stages::main);
    addDesk(scripts);
    addCaseLock(scripts);
    addLockers(scripts);
    addTelevisions(scripts);
    addTravelator(scripts);
}

} // namespace game::airport
