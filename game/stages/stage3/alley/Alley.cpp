#include "game/stages/stage3/alley/Alley.hpp"

#include "game/scripts/MainStage.hpp"
#include "game/stages/stage3/alley/WithNeon.hpp"

namespace game::alley {
namespace {

constexpr std::array<float, shutterSteps> shutterHeights{-62.5f, -75.5f, -86.5f, -99.5f, -109.5f};
/// Until the shutters are unlocked they hang at the sill, below the first step, as the close-up shows them.
constexpr float lockedShutterHeight = -57;

/// Shows every puzzle of the alley from afar.
class Yard final : public WithNeon<MainStage> {
public:
    using WithNeon::WithNeon;

private:
    void build() override {
        isSet(lightFlickering) ? flickerNeon() : showSteadyNeon();
        set(lightFlickering, false);

        showOnly("shape", "shape", get(currentShape));
        showBallRun();
        for (Prop* shutter : props("shutter"))
            shutter->visual().y =
                centre().y + (isSet(shuttersUnlocked) ? shutterHeights[shutterStep(*this, shutter->index()) - 1]
                                                      : lockedShutterHeight);
        // The pipes stand by the shop until they are taken; the close-up of the shutters hands them out.
        hideIf(wasPickedUp("pipePiece1") || isSet(pipesSolved), {"leaningPipes"});
        showInSight(*this);
        onClick("keyBox", [this] { goTo(keyBoxStage(*this)); });

        addExit({.closedDoor = {"doorClosed"},
                 .spentItems = {"shutterKey", "pipePiece1", "pipePiece2", "pipePiece3", "shapeRhomboid", "shapeCube",
                                "shapePyramid", "shapeRectangle"}});
    }

    void showBallRun() {
        // A new game starts with the ball lying under the pipes.
        if (!isSet(ballDroppedX) && !wasPickedUp("ball"))
            set(ballDropped);
        showBallRunFromAfar(*this);
    }
};

} // namespace

void showBallRunFromAfar(const Script& script) {
    script.showInView({
        {"ballUnderPipes", !script.wasPickedUp("ball") || script.isSet(ballDroppedX)},
        {"runLamps", script.isSet(pipesSolved)},
    });
    const Value placed = script.get(placedPipes);
    for (Prop* each : script.stage->getPropsWithID("pipe")) {
        Prop& pipe = *each;
        pipe.setVisible(placed[pipe["position"].text()] == pipePlacement(pipe["piece"], pipe["slot"]));
    }
}

void showInSight(const Script& script) {
    const bool isRunOpen = script.isSet(pipesSolved);
    // The shutters' solution takes the stones back, and opens the shop's hatch.
    const bool isShopOpen = script.isSet(shuttersSolved);
    script.showInView({
        {"appleSign", !script.wasPickedUp("signApple")},
        {"birdSign", !script.wasPickedUp("signBird")},
        {"handSign", !script.wasPickedUp("signHand")},
        {"treeSign", !script.wasPickedUp("signTree")},
        {"runHatchLeft", isRunOpen},
        {"runHatchLeftShapes", isRunOpen && !script.wasPickedUp("shapePyramid") && !isShopOpen},
        {"runHatchRight", isRunOpen},
        {"runHatchRightShapes", isRunOpen && !script.wasPickedUp("shapeRhomboid") && !isShopOpen},
        {"shutterLamp", script.isSet(shuttersUnlocked)},
        {"shopHatch", isShopOpen},
        {"shopKey", isShopOpen && !script.wasPickedUp("alleyDoorKey")},
        {"keyBoxOpen", script.isSet(blueKeyBoxUnlocked)},
        {"keyBoxPrize", script.isSet(blueKeyBoxUnlocked) && !script.wasPickedUp("stage3Key")},
    });
    showCabinet(script);
}

void addScripts(ScriptRegistry& scripts) {
    scripts.add<Yard>(stages::main);
    addNeonSign(scripts);
    addScales(scripts);
    addBallRun(scripts);
    addShutters(scripts);
    addKeyBox(scripts);
    addCabinet(scripts);
}

} // namespace game::alley
