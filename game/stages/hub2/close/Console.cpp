/*
 * Shows the slot chosen in the row of consoles and lets its plate be swapped. Putting one in and
 * taking one out both cancel the running timers, change StageOrder through the shared base class
 * and then call refresh, which reads the slot anew and sets the props to match. A new plate is
 * darkened after that and flickers on following a delay.
 */
#include "game/stages/hub2/ConsoleStage.hpp"
#include "mivra/core/Core.hpp"
#include "mivra/inventory/Inventory.hpp"
#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/device/Device.hpp"

namespace game::hub {
namespace {

/// One console, whose plate can be put in or taken out again.
class Console final : public ConsoleStage {
public:
    using ConsoleStage::ConsoleStage;

private:
    void build() override {
        // Falls back to slot 1 without a stored number and keeps any other within the slots, so
        // that a 7 becomes the last one.
        _slot = std::clamp(get(currentConsole).integer(1), 1, StageOrder::slotCount);
        // The unlit plate is only what is pressed; the lit one is what is seen.
        lightAll("plate", false);
        refresh();

        onClick("plate", [this] {
            // A plate put in a moment ago may still be waiting to flicker; its timer would light
            // the screen again after the plate was gone.
            stage->cancelTimers();
            play("hub2-unloading", 0.5f);
            ejectPlate(_slot);
            refresh();
        });
        onClick("screen", [this] {
            say(isSet(firstPlateUsed) ? "|I guess I can put other plates here too.|"
                                      : "|Looks like I can place something here.|");
        });
        // The target is ignored, so a plate may be dropped anywhere on this stage.
        onAnyUse([this](std::string_view item, const mivra::ItemTarget&) {
            const Location* location = Location::ofPlate(item);
            if (location)
                load(*location);
            return location != nullptr;
        });
    }

    void load(const Location& location) {
        stage->cancelTimers();
        insertPlate(_slot, location);
        refresh();
        // Must follow refresh, which lights a loaded screen at once and would give the flicker
        // away.
        light(prop("screen"), false);
        light(prop("plateLit"), false);
        after(loadingDelay, [this] {
            play("hub2-loading", 0.5f);
            flicker({.on =
                         [this](float alpha) {
                             show({"screen"});
                             prop("screen").visual().alpha = alpha;
                             light(prop("plateLit"));
                         },
                     .off =
                         [this] {
                             hide({"screen"});
                             light(prop("plateLit"), false);
                         }});
        });
    }

    void refresh() {
        const bool isLoaded = !order().isLoadedStageNull(_slot);
        const std::string location = order().getLoadedStage(_slot);
        auto& screen = prop("screen").as<States>();
        // A flicker cancelled in its dark phase has left the screen hidden.
        screen.show();
        light(screen, isLoaded);
        showIf(isLoaded, {"plate", "plateLit"});
        for (const char* id : {"screen", "plate", "plateLit"})
            prop(id).as<States>().setState(location);
        // The prop takes the name of the plate it stands for. An empty slot gives no location, and
        // its plate is hidden anyway.
        if (const Location* loaded = Location::named(location))
            if (const mivra::ItemDefinition* plate = mivra.inventory->getItem(loaded->plate()))
                prop("plate").setName(plate->name);

        const auto picture = screen.getStates().find(location);
        // The shader needs a picture for this state, a device that copes with captures and the
        // player's setting; otherwise the plain picture stays.
        if (picture == screen.getStates().end() || Brondel.Device.willGPUHaveIssuesWithCaptures() ||
            !isOn("graphicsShadersEnabled"))
            return;
        // Set outright, not multiplied, so repeated calls do not make the screen grow.
        screen.visual().setScale(1.05f);
        mivra.applyShader(
            *picture->second,
            Value::Map{{"name", "badReception"}, {"noise", 0.1}, {"rgbShift", 0}, {"ghostReflection", 0}});
        mivra.applyModeFilter(screen.visual(), true);
    }

    int _slot = 1;
};

} // namespace

void addConsole(ScriptRegistry& scripts) {
    scripts.add<Console>(stages::console, stages::consoles);
}

} // namespace game::hub
