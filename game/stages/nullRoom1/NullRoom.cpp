/*
 * Registers an empty stage whose door leads on to the next stage in the order. After a delay of 1
 * from the post-build step, it hands the theatre the name of the order's previous stage.
 */
#include "game/scripts/Hub.hpp"
#include "game/scripts/StageOrder.hpp"
#include "mivra/core/Core.hpp"
#include "mivra/theatre/Theatre.hpp"

namespace game::hub {
namespace {

/// Stands in for the memory of an empty console.
class NullRoom final : public Script {
public:
    using Script::Script;

private:
    void build() override {
        onClick("door", [this] { StageOrder::of(*stage).moveToNextStage(); });
    }

    void onPostBuild() override {
        after(1, [this] { mivra.theatre->setPreviousStageName(StageOrder::of(*stage).getPreviousStage()); });
    }
};

} // namespace

void addNullRoom(ScriptRegistry& scripts) {
    scripts.add<NullRoom>("nullRoom1");
}

} // namespace game::hub
