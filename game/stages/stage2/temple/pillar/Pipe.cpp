#include "game/stages/stage2/temple/Temple.hpp"

namespace game::temple {
namespace {

/// The area's key stands on a cork at the bottom of a pipe, until the water from the airport floats it up.
class Pipe final : public CloseUp {
public:
    using CloseUp::CloseUp;

private:
    void build() override {
        showOnly("coin", "colour", get(currentCoin));
        showIf(isSet(chestUnlocked), {"chestOpen"});
        if (isSet(pipeFilled))
            return;
        onAnyUse([this](std::string_view item, const mivra::ItemTarget& target) {
            if (item != "filledPopcornBucket" && target.prop && target.getID() == "pipe")
                say("|The pipe's far too narrow for that. Nothing but water would reach the key.|");
            return false;
        });
        onUse("filledPopcornBucket", [this] {
            set(pipeFilled);
            useUp("filledPopcornBucket");
            play("temple-waterSplash");
            goTo(stages::filledPipe);
        });
    }
};

} // namespace

void addPipe(ScriptRegistry& scripts) {
    scripts.add<Pipe>(stages::dryPipe, stages::main);
    scripts.add<Pipe>(stages::filledPipe, stages::main);
}

} // namespace game::temple
