/*
 * Runs an endless round of timers: a random wait, a random plate flickering on, and its going out
 * while the wait for the next is already running. The light changes whether or not the menu is in
 * view, but the sounds are kept for when it is.
 */
#include "game/scripts/Hub.hpp"
#include "game/scripts/Script.hpp"
#include "mivra/core/Core.hpp"
#include "mivra/frontend/Frontend.hpp"

namespace game::hub {
namespace {

/// Behind the menu, one memory plate after another flickers into life and goes out again.
class MenuBackdrop final : public Script {
public:
    using Script::Script;

private:
    void build() override {
        hide({"plate"});
        after(random(1000, 2000), [this] { awaitNextPlate(); });
    }

    void awaitNextPlate() {
        after(random(3000, 5000), [this] {
            const auto plates = props("plate");
            // With no plates the round ends here, since only a finished flicker starts the next
            // wait.
            if (!plates.empty())
                wake(*plates[random(0, int(plates.size()) - 1)]);
        });
    }

    void wake(Prop& plate) {
        flicker({.on =
                     [&plate](float alpha) {
                         plate.show();
                         plate.visual().alpha = alpha;
                     },
                 .off = [&plate] { plate.hide(); },
                 .done =
                     [this, &plate] {
                         awaitNextPlate();
                         // A plate goes out after 1000 at most and the next wakes after 3000 at
                         // least, so two are never lit together.
                         after(random(500, 1000), [this, &plate] { extinguish(plate); });
                     },
                 .isAudible = [this] { return isSeen(); }});
    }

    void extinguish(Prop& plate) {
        if (isSeen())
            playOneOf("alley-lightFlicker", 5);
        light(plate, false);
    }

    bool isSeen() const { return mivra.frontend->isOpen() && stage->getDisplayObject()->isVisible; }
};

} // namespace

void addMenuBackdrop(ScriptRegistry& scripts) {
    scripts.add<MenuBackdrop>("frontend-mainMenu");
}

} // namespace game::hub
