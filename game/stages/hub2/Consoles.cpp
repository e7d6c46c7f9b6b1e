/*
 * Draws the state of the slots in StageOrder as screens, pipes, a doorway and a lit face. A plate
 * used on a console goes through load, which stores it at once and changes the picture after a
 * short delay. There refresh sets every prop to match the slots, and the door cycle and the
 * screen's flicker play on top of it. A click on a console leaves its number in a flag for the
 * close-up, and a click on the door hands over to StageOrder.
 */
#include "game/stages/hub2/ConsoleStage.hpp"
#include "mivra/core/Core.hpp"
#include "mivra/hud/Hud.hpp"
#include "mivra/messages/Messages.hpp"
#include "mivra/theatre/Theatre.hpp"

namespace game::hub {
namespace {

constexpr StageFlag firstLoopCompleted{stages::consoles, "firstLoopCompleted"};

/// The pipe that runs from the door through the consoles; slot n lies between the nth length and the next.
constexpr std::array connections{"door1", "12", "23", "34", "4end"};

/// The hub: four consoles, and the door that opens onto the memories loaded into them.
class Consoles final : public ConsoleStage {
public:
    using ConsoleStage::ConsoleStage;

private:
    static constexpr int doorCyclePasses = 6;

    void build() override {
        set(introSeen);
        set(mazeKeyPosition, {});
        if (!isSet(firstLoopCompleted) && hasVisitedFirstArea())
            set(firstLoopCompleted);
        refresh();
        light(prop("face"), order().areAllStagesLoaded());
        onUpdate(1);

        // The number must be stored before the stage changes, as the close-up reads it while it is
        // being built.
        onClick("console", [this](Prop& console) {
            set(currentConsole, console.index());
            goTo(stages::console);
        });
        onClick("door", [this] { order().moveToNextStage(); });
        onAnyUse([this](std::string_view item, const mivra::ItemTarget& target) {
            const Location* location = Location::ofPlate(item);
            // The target's prop is used only past this test, when it is known to be a console.
            // False leaves the item unhandled.
            if (!location || target.getID() != "console")
                return false;
            load(target.prop->index(), *location);
            return true;
        });
    }

    /// Back from the memories, Brannoc says what the loop has come to.
    void onPostBuild() override {
        const std::string& from = mivra.theatre->getLastVisitedStageID();
        if (!cameFrom(stages::neurons) && !from.starts_with("game-stages-stage"))
            return;
        if (isHeld(areaKey(order().getCurrentArea())))
            say("|This key has come back with me. There must be a door for it downstairs.|");
        else
            mivra.messages->show({{"|Back again, and what I found in there has slipped away.|"},
                                  {"|That wasn't how it went. The order feels wrong.|"},
                                  {"|My diary had dates in it. Perhaps I should load the plates as it happened.|"}});
    }

    void onUpdate(float) override {
        mivra.hud->show();
        // Sent one after another, so the face ends up before the light, and the light before the
        // front.
        for (const char* id : {"front", "light", "face"})
            stage->sendPropsToFront(id);
    }

    bool hasVisitedFirstArea() const {
        // Locations of other areas pass unasked, so only those of area 1 decide.
        return std::ranges::all_of(locations, [this](const Location& location) {
            return location.area != 1 || mivra.theatre->hasStageBeenVisited(location.stageName());
        });
    }

    void load(int slot, const Location& location) {
        insertPlate(slot, location);
        after(loadingDelay, [this, slot] {
            play("hub2-loading", 0.25f);
            // refresh comes first, because it sets the doorway to slot 1 and would otherwise
            // overwrite what the cycle and the flicker show.
            refresh();
            if (order().areAllStagesLoaded())
                cycleDoor(0);
            flickerScreen(slot);
        });
    }

    void refresh() {
        const auto isLoaded = [this](int slot) {
            // The numbers beyond both ends, 0 and 5, count as loaded. So "door1" needs only slot 1
            // and "4end" only slot 4, while "12" needs both 1 and 2.
            return slot < 1 || slot > StageOrder::slotCount || !order().isLoadedStageNull(slot);
        };

        stage->hideProps("light");
        for (Prop* screen : props("screen"))
            screen->as<States>().setState(order().getLoadedStage(screen->index()));
        for (int i = 0; i < std::ssize(connections); ++i)
            connection(i).setVisible(isLoaded(i) && isLoaded(i + 1));

        showIf(!isLoaded(1), {"blankDoor"});
        showIf(isLoaded(1), {"openDoor"});
        prop("openDoor").as<States>().setState(order().doorwayTo(order().getLoadedStage(1)));
        show({"door"});
        // Has to come last: it takes away again what the lines above have shown.
        hideDoorUntilLoaded();
    }

    void hideDoorUntilLoaded() {
        hideIf(!StageOrder::areNullRoomsEnabled() && !order().areAllStagesLoaded(), {"blankDoor", "openDoor", "door"});
    }

    /// The doorway runs through the four memories, ever more slowly, and settles on the first.
    void cycleDoor(int step) {
        constexpr int slots = StageOrder::slotCount;
        playOneOf("alley-lightFlicker", 5);
        prop("openDoor").as<States>().setState(order().doorwayTo(order().getLoadedStage(step % slots + 1)));
        // Six passes over four slots make 24 steps. Steps 0 to 3 wait 30 each, steps 20 to 22 wait
        // 180. Step 23 goes straight on to step 24, which shows slot 24 % 4 + 1 = 1 and, falling
        // in pass 7, schedules nothing more.
        if (step + 1 == doorCyclePasses * slots)
            cycleDoor(step + 1);
        else if (const int pass = step / slots + 1; pass <= doorCyclePasses)
            stage->performWithDelay(
                30 * pass, [this, step] { cycleDoor(step + 1); }, 1, "doorCycle");
    }

    void flickerScreen(int slot) {
        Prop& screen = prop("screen", slot);
        // Slot 2 lights lengths 1 and 2, "12" and "23", on either side of it. The face stays dark
        // in both phases and is decided only when the flicker is done.
        const auto power = [this, &screen, slot](bool isOn) {
            screen.setVisible(isOn);
            light(connection(slot - 1), isOn);
            light(connection(slot), isOn);
            light(prop("openDoor"), isOn);
            light(prop("face"), false);
        };
        flicker({.on =
                     [this, &screen, power](float alpha) {
                         power(true);
                         screen.visual().alpha = alpha;
                         show({"openDoor"});
                         light(prop("blankDoor"), false);
                         // The doorway has just been shown, so it must be hidden again while slots
                         // are still empty.
                         hideDoorUntilLoaded();
                     },
                 .off = [power] { power(false); },
                 .done = [this] { light(prop("face"), order().areAllStagesLoaded()); }});
    }

    // Takes 0 to 4; at() throws for anything else. Slots 1 to 4 with their neighbours stay within
    // that.
    Prop& connection(int number) const { return prop("connection", "connection", connections.at(number)); }
};

} // namespace

void addConsoles(ScriptRegistry& scripts) {
    scripts.add<Consoles>(stages::consoles, stages::startingRoom);
}

} // namespace game::hub
