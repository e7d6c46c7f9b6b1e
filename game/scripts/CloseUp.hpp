#pragma once

#include "game/scripts/Puzzles.hpp"
#include "game/scripts/Script.hpp"

namespace game {

/// A stage that lies in an area and leads back to another: `scripts.add<CloseUp>(stages::chair, stages::main)`.
/// That is all there is to a close-up with no rules of its own.
class CloseUp : public Script {
public:
    CloseUp(const Context& context, std::string_view parent) : Script(context), _parent(parent) {}

    void onBuild() override;

protected:
    std::string_view parent() const { return _parent; }

private:
    static constexpr std::string_view openDoor = "exitOpen", closedDoor = "doorClosed";

    void showWayOut() const;

    std::string _parent;
};

} // namespace game
