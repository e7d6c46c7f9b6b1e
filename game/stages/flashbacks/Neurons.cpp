/*
 * Holds the player on a short interlude whose length comes from a number in the flashback's name,
 * then changes to the stage that was stored for afterwards. The cursor is taken away after the
 * build and given back when the stage is destroyed, while the rest of the interface is put away
 * again on each frame.
 */
#include "game/scripts/Hub.hpp"
#include "game/scripts/Script.hpp"
#include "mivra/core/Core.hpp"
#include "mivra/flyers/Flyers.hpp"
#include "mivra/hud/Hud.hpp"
#include "mivra/inventory/Inventory.hpp"
#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/cursor/Cursor.hpp"
#include "mivra/messages/Messages.hpp"
#include "mivra/theatre/Theatre.hpp"

namespace game::hub {
namespace {

/// A glimpse of the mind at work on the way back to the hub, a little longer with each area.
class Neurons final : public Script {
public:
    using Script::Script;

private:
    void build() override { stage->hideProps("flashback"); }

    void onPostBuild() override {
        constexpr std::string_view stem = "neuron";

        Brondel.Cursor.hide();
        Brondel.Cursor.disable();
        mivra.flyers->removeAllFlyers();

        const std::string name = get(currentFlashback).text();
        if (const std::size_t at = name.find(stem); at != std::string::npos) {
            // For "neuron3" the wait is 100 * 3 = 300, and moveOn adds half of that, so the change
            // comes after 450.
            const double time = 100.0 * Value::parse(name.substr(at + stem.size())).integer(1);
            after(time, [this, time] { moveOn(time / 2); });
        }
    }

    void moveOn(double delay) {
        // Read before the flag is cleared on the next line; a later flashback that stores no
        // target then goes to the consoles.
        const std::string target = get(stageAfterFlashback).text(stages::consoles);
        set(stageAfterFlashback, {});
        play("flashbacks-neuronFlashback");
        play("flashbacks-neuronFlashback");
        after(delay, [this, target] { mivra.theatre->changeStage(target, {.time = 0}); });
    }

    void onUpdate(float) override {
        mivra.hud->hide();
        mivra.inventory->clearPrimaryProp();
        mivra.messages->hide();
    }

    void onDestroy() override {
        Brondel.Cursor.enable();
        Brondel.Cursor.show();
    }
};

} // namespace

void addNeurons(ScriptRegistry& scripts) {
    scripts.add<Neurons>(stages::neurons);
}

} // namespace game::hub
