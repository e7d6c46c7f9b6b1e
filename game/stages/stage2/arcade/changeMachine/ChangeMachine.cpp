#include "game/stages/stage2/arcade/Arcade.hpp"

namespace game::arcade {
namespace {

/// Turns the till's note into coins, for Pendrow and for the cinema's gum machine.
class ChangeMachine final : public CloseUp {
public:
    using CloseUp::CloseUp;

private:
    static constexpr double countingTime = 1000;

    void build() override {
        hideIf(!areCoinsInTray(*this), {"coins"});
        showIf(isSet(pendrowUnlocked), {"pendrowWon", "hatchOpen"});
        onUse("5Note", [this] {
            useUp("5Note");
            set(coinsReleased);
            play("arcade-noteInsert");
            after(countingTime, [this] {
                play("arcade-coinsDrop");
                show({"coins"});
            });
        });
    }
};

} // namespace

void addChangeMachine(ScriptRegistry& scripts) {
    scripts.add<ChangeMachine>(stages::changeMachine, stages::main);
}

} // namespace game::arcade
