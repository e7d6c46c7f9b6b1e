#include "game/stages/stage4/hotel/Hotel.hpp"

namespace game::hotel {
namespace {

/// The luggage cart, with his locked box on top.
class Cart final : public CloseUp {
public:
    using CloseUp::CloseUp;

private:
    void build() override {
        onClick("box", [this] { goTo(isSet(boxUnlocked) ? stages::openBox : stages::routeLock); });
    }
};

/// The message that he never sent. The lengths of its words open the trolley's safe.
class Note final : public CloseUp {
public:
    using CloseUp::CloseUp;

private:
    void build() override {
        if (cameFrom(stages::openBox))
            play("generic-paper");
    }
};

} // namespace

void addCart(ScriptRegistry& scripts) {
    scripts.add<Cart>(stages::cart, stages::main);
    scripts.add<CloseUp>(stages::openBox, stages::main);
    scripts.add<Note>(stages::note, stages::openBox);
}

} // namespace game::hotel
