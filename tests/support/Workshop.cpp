/*
 * Starts a game in the "workshop" fixture, with a script that logs the releases and item uses it
 * hears of. Script and test share one log, made before the base class is constructed, and the test
 * empties it with takeLog().
 */
#include "tests/support/Workshop.hpp"

#include "mivra/hud/Hud.hpp"
#include "mivra/inventory/Inventory.hpp"
#include "mivra/props/Prop.hpp"
#include "mivra/stage/Stage.hpp"

namespace test {

namespace {

class WorkshopScript final : public mivra::StageScript {
public:
    WorkshopScript(const mivra::Context& context, std::shared_ptr<Workshop::Log> log)
        : StageScript(context), _log(std::move(log)) {}

    void onPropRelease(mivra::Prop& prop, Point) override { _log->push_back("release " + prop.getID()); }

    bool onItemUse(std::string_view itemID, const mivra::ItemTarget& target, const mivra::PointerEvent&) override {
        const std::string use = std::string(itemID) + " on " + target.getID();
        _log->push_back("use " + use);
        // Each use is logged, but only two are accepted: the key on the door, which is dropped,
        // and the mallet on the gong, which stays held.
        if (use == "key on door")
            mivra.inventory->dropItem(itemID);
        return use == "key on door" || use == "mallet on gong";
    }

private:
    std::shared_ptr<Workshop::Log> _log;
};

GameOptions inWorkshop(GameOptions options, const std::shared_ptr<Workshop::Log>& log) {
    // Added last, so fixtures named by the caller lie over it. The caller's own scripts are
    // replaced.
    options.fixtures.emplace_back("workshop");
    options.scripts = [log](mivra::ScriptRegistry& scripts) { scripts.add<WorkshopScript>("workshop", log); };
    return options;
}

} // namespace

Workshop::Workshop(GameOptions options, std::shared_ptr<Log> log)
    : HeadlessGame(inWorkshop(std::move(options), log)), _log(std::move(log)) {
    enter("workshop");
    step();
}

void Workshop::carry(const std::vector<std::string>& itemIDs) {
    inventory().pickupItems(itemIDs);
    inventory().open(true);
    step();
}

Point Workshop::iconPoint(std::string_view itemID) {
    return inventory().getIconBounds(itemID).value().centre();
}

Point Workshop::propPoint(std::string_view id) {
    return prop(id).visual().contentBounds().centre();
}

Point Workshop::buttonPoint(std::string_view name) {
    return mivra().hud->getButton(name)->contentBounds().centre();
}

} // namespace test
