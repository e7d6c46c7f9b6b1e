#include "game/stages/stage4/underpass/Underpass.hpp"

namespace game::underpass {
namespace {

/// His bed, with the jumpers for the left drain.
class Mattress final : public CloseUp {
public:
    using CloseUp::CloseUp;

private:
    void build() override { hideIf(isSet(jumpersPlaced), {"jumpers"}); }
};

} // namespace

void addMattress(ScriptRegistry& scripts) {
    scripts.add<Mattress>(stages::mattress, stages::main);
}

} // namespace game::underpass
