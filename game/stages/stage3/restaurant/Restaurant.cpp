#include "game/stages/stage3/restaurant/Restaurant.hpp"

#include "game/scripts/MainStage.hpp"
#include "game/stages/stage3/KeyBox.hpp"
#include "game/stages/stage3/restaurant/menu/LetterBoard.hpp"

namespace game::restaurant {
namespace {

/// Shows the menu board's hatch, and the salt pot in it until it is taken, in a view across the room.
template <class Base>
class WithMenuHatch : public Base {
public:
    using Base::Base;

protected:
    void showMenuHatch() {
        this->showIf(this->isSet(menuHatchOpen), {"menuHatch", "menuSalt"});
        this->hideIf(this->wasPickedUp("saltPot") || this->isSet(onCruet("salt")), {"menuSalt"});
    }
};

class DiningRoom final : public WithMenuHatch<MainStage> {
public:
    using WithMenuHatch::WithMenuHatch;

private:
    void build() override {
        addExit({.closedDoor = {"door"}, .spentItems = {"saltPot", "oilBottle"}});
        markUsedIf(wasPickedUp("stage3Key") || isSet(blueKeyBoxUnlocked), {"magnet"});
        hideIf(wasPickedUp("magnet"), {"magnet"});

        LetterBoard(*this).show();
        hide({"slot"});
        showMenuHatch();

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

/// The menu board is in sight across the room.
class SuggestionBox final : public WithMenuHatch<CloseUp> {
public:
    using WithMenuHatch::WithMenuHatch;

private:
    void build() override { showMenuHatch(); }
};

} // namespace

void addScripts(ScriptRegistry& scripts) {
    scripts.add<DiningRoom>(stages::main);
    scripts.add<CloseUp>(stages::reservations, stages::main);
    scripts.add<SuggestionBox>(stages::suggestionBox, stages::main);
    scripts.add<CloseUp>(stages::note, stages::suggestionBox);
    addMenu(scripts);
    addShapeBox(scripts);
    addMagnet(scripts);
    addTables(scripts);
}

} // namespace game::restaurant
