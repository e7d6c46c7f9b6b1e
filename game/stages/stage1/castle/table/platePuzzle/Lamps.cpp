#include "game/stages/stage1/castle/Castle.hpp"

namespace game::castle {
namespace {

/// A ring of nine lamps that plays back the order of the stones. It means nothing without the plate's emblems.
class Lamps final : public Onlooker<> {
public:
    using Onlooker::Onlooker;

private:
    static constexpr int lampCount = 9;
    static constexpr double lampTime = 1000;

    void build() override {
        hide({"sequence"});
        showIf(isSet(boxUnlocked), {"chestOpen"});
        showCrest();

        onPress("button", [this] { play("generic-buttonOut"); });
        onButtonClick("button", [this] {
            play("generic-buttonOut");
            if (!prop("sequence").isVisible())
                flash(1);
        });
        addSocket({.item = "plate", .placed = platePlaced, .pictures = {"plate"}, .cue = "castle-platePlace"});
    }

    void flash(int number) {
        showIf(number <= lampCount, {"sequence"});
        if (number > lampCount)
            return;
        prop("sequence").as<States>().setState(number);
        play("generic-beep");
        after(lampTime, [this, number] { flash(number + 1); });
    }
};

} // namespace

void addLamps(ScriptRegistry& scripts) {
    scripts.add<Lamps>(stages::lamps, stages::table);
}

} // namespace game::castle
