#include "game/scripts/MainStage.hpp"

#include "game/scripts/PortalSound.hpp"
#include "game/scripts/StageOrder.hpp"
#include "mivra/core/Core.hpp"
#include "mivra/hud/Hud.hpp"
#include "mivra/theatre/Theatre.hpp"

namespace game {

void MainStage::onPostBuild() {
    after(1, [this] {
        mivra.theatre->setPreviousStageName(StageOrder::of(*stage).getPreviousStage());
        if (Location::ofStage(stage->getName())->area == 1)
            mivra.hud->show();
    });
}

/// In the room, a thing that has a close-up of its own takes items only there. A refusal by its sound alone would say
/// that it takes none, and with the sound off would say nothing at all.
std::string_view MainStage::refusal(const mivra::ItemTarget& target) const {
    if (target.prop && target.getID() == _door && !_door.empty())
        return isDoorUnlocked() ? "|The way out is open already.|"
                                : "|That won't open it. The door wants its own key.|";
    if (target.prop && target.prop->getParams()["stage"].isText())
        return "|I'd have to get closer for that.|";
    return CloseUp::refusal(target);
}

bool MainStage::isDoorUnlocked() const {
    return isSet(doorFlagOf(stage->getName()));
}

void MainStage::addExit(const Exit& exit) {
    _door = exit.door;
    const std::string key = Location::ofStage(stage->getName())->doorKey();
    const auto showOpen = [this, door = std::string(exit.door), isWalkedThrough = exit.isWalkedThrough,
                           pictures = std::vector<std::string>(exit.closedDoor.begin(), exit.closedDoor.end())] {
        for (const std::string& picture : pictures)
            hide({picture});
        if (pictures.empty())
            lightAll(door, false);
        if (isWalkedThrough)
            prop(door).setVerb("walkThrough");
        showPortal(true);
    };

    if (isDoorUnlocked()) {
        showOpen();
        markUsed(exit.spentItems);
        markUsed({key});
    } else {
        showPortal(false);
    }

    if (exit.isWalkedThrough)
        onClick(exit.door, [this] { isDoorUnlocked() ? StageOrder::of(*stage).moveToNextStage() : rattle(); });

    onUse(key, exit.door, [this, key, showOpen, onUnlocked = exit.onUnlocked] {
        set(doorFlagOf(stage->getName()));
        useUp(key);
        play("generic-keyInsert");
        play("generic-doorUnlock");
        showOpen();
        PortalSound::of(*stage).unlockDoor();
        if (onUnlocked)
            onUnlocked();
    });
}

/// Behind a closed door the portal would only keep a still room redrawing.
void MainStage::showPortal(bool isShown) {
    if (Prop* portal = stage->getProp("nextStageAnim"))
        portal->visual().alpha = isShown ? portal->getParams()["visual"]["alpha"].real(1) : 0;
}

} // namespace game
