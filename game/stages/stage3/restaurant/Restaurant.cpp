#include "game/stages/stage3/restaurant/Restaurant.hpp"

#include "game/scripts/MainStage.hpp"
#include "game/stages/stage3/KeyBox.hpp"
#include "game/stages/stage3/restaurant/menu/LetterBoard.hpp"

namespace game::restaurant {
namespace {

class DiningRoom final : public MainStage {
public:
    using MainStage::MainStage;

private:
    void build() override {
        addExit({.closedDoor = {"door"}, .spentItems = {"saltPot", "oilBottle"}});
        markUsedIf(wasPickedUp("stage3Key") || isSet(blueKeyBoxUnlocked), {"magnet"});
        hideIf(wasPickedUp("magnet"), {"magnet"});

        LetterBoard(*this).show();
        hide({"slot"});
        showIf(isSet(menuHatchOpen), {"menuHatch", "menuSalt"});
        hideIf(wasPickedUp("saltPot") || isSet(onCruet("salt")), {"menuSalt"});

        prop("saltOnTable").as<States>().setState(get(heapStage("salt")).integer(1));
        prop("pepperOnTable").as<States>().setState(get(heapStage("pepper")).integer(1));
        showIf(isSet(pepperPoured), {"pepperOnTable"});

        // The pepper starts on the stand. Once it has been taken the flag is false, which is not the same as unset.
        if (get(onCruet("pepper")).isAbsent())
            set(onCruet("pepper"));
        for (const std::string_view condiment : {"salt", "pepper", "oil"})
            showIf(isSet(onCruet(condiment)), {condiment});
        showIf(isSet(cruetUnlocked), {"saltHatch"});
        showIf(isSet(boxOpen), {"boxOpen", "boxOil"});
        hideIf(wasPickedUp("oilBottle") || isSet(onCruet("oil")), {"boxOil"});
    }
};

} // namespace

void addScripts(ScriptRegistry& scripts) {
    scripts.add<DiningRoom>(stages::main);
    scripts.add<CloseUp>(stages::reservations, stages::main);
    scripts.add<CloseUp>(stages::suggestionBox, stages::main);
    scripts.add<CloseUp>(stages::note, stages::suggestionBox);
    scripts.add<CloseUp>(stages::doughnut, stages::rightTable);
    addMenu(scripts);
    addShapeBox(scripts);
    addMagnet(scripts);
    addTables(scripts);
}

} // namespace game::restaurant
