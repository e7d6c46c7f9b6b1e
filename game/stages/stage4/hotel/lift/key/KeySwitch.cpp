/*
 * Accepts the lift key at the switch itself and sets the same keyPlaced flag as the lift's
 * close-up. Two pictures, the upright key and the turned one, are darkened and renamed while the
 * switch is empty, then lit one after the other.
 */
#include "game/stages/stage4/hotel/Hotel.hpp"

namespace game::hotel {
namespace {

/// The switch that calls the lift. While it is empty, the unlit pictures of the key stand for the key hole.
class KeySwitch final : public CloseUp {
public:
    using CloseUp::CloseUp;

private:
    void build() override {
        showIf(isSet(hatchUnlocked), {"hatchOpen"});
        describe();
        if (!isSet(keyPlaced)) {
            for (const char* id : {"key", "keyTurned"}) {
                light(prop(id), false);
                prop(id).setName("|key hole|");
            }
        }

        onUse("liftKey", [this] {
            set(keyPlaced);
            useUp("liftKey");
            // The text depends on keyPlaced, so it is refreshed only after the flag is set.
            describe();
            showKey(prop("key"));
            play("generic-keyInsert");
            after(revealDelay, [this] {
                showKey(prop("keyTurned"));
                play("hotel-liftCall");
            });
        });
    }

    void describe() {
        for (const char* id : {"key", "keyTurned"})
            prop(id).setDescription(isSet(keyPlaced) ? "|I'll just leave this here now.|"
                                                     : "|I guess I'll need a key. Figures.|");
    }

    // Undoes both changes that build makes to an empty switch, the darkening and the name of the
    // key hole.
    static void showKey(Prop& picture) {
        light(picture);
        picture.setName("|key|");
    }
};

} // namespace

void addKeySwitch(ScriptRegistry& scripts) {
    scripts.add<KeySwitch>(stages::keySwitch, stages::lift);
}

} // namespace game::hotel
