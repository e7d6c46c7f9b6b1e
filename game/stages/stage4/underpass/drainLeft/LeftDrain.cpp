#include "game/stages/stage4/underpass/Underpass.hpp"

namespace game::underpass {
namespace {

/// The jumpers soak up its water, and that of the right drain with it.
class LeftDrain final : public CloseUp {
public:
    using CloseUp::CloseUp;

private:
    static constexpr double soakTime = 1000;

    void build() override {
        showIf(isSet(boardUnlocked), {"hatch", "key"});
        hideIf(isSet(mainDoorUnlocked) || wasPickedUp("underpassDoorKey"), {"key"});
        showIf(isSet(jumpersPlaced), {"jumpersPlaced"});
        showIf(isSet(waterSoakedUp), {"waterSoakedUp"});

        onClick("drain", [this] {
            say(isSet(waterSoakedUp) ? "|That is good knitwear.|" : "|There's some stinky 'water' down there.|");
        });
        onUse("jumpers", [this] {
            play("underpass-jumperSplash");
            set(jumpersPlaced);
            set(waterSoakedUp);
            useUp("jumpers");
            show({"jumpersPlaced", "waterSoakedUp"});
            light(prop("waterSoakedUp"), false);
            tween(prop("waterSoakedUp"), {.time = soakTime, .alpha = 1});
            // Nothing here shows that the other drain has emptied too, so he hears it.
            say("|They drink it all up. Something gurgles away under the other grate too.|");
        });
    }
};

} // namespace

void addLeftDrain(ScriptRegistry& scripts) {
    scripts.add<LeftDrain>(stages::leftDrain, stages::main);
}

} // namespace game::underpass
