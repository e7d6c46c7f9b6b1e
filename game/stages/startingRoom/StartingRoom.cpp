/*
 * Plays the waking intro once and then runs the room, with its plates, its key and its door to the
 * consoles. build derives what is shown from flags and picked-up items, so a later visit finds the
 * room as it was left. The intro is a chain from beginIntro through the animation's end to
 * comeRound and offerTutorial. While _isIntroShowing is true, onUpdate holds the HUD hidden and
 * input off; endIntro gives both back.
 */
#include "game/stages/startingRoom/PlateStage.hpp"
#include "mivra/audio/Audio.hpp"
#include "mivra/core/Core.hpp"
#include "mivra/frontend/Frontend.hpp"
#include "mivra/hud/Hud.hpp"
#include "mivra/input/Input.hpp"

namespace game::hub {
namespace {

constexpr StageFlag showItemNotification{stages::startingRoom, "showItemNotification"};
constexpr StageFlag showTutorial{"game", "showTutorial"};

/// The bare room in which Brannoc wakes.
class StartingRoom final : public PlateStage {
public:
    using PlateStage::PlateStage;

private:
    static constexpr std::string_view introCue = "startingRoom-intro";
    static constexpr int frameOfWhiteOut = 150;

    void build() override {
        showIf(isSet(hatchOpen), {"hatch", "key", "lid", "lamp"});
        hideIf(isSet(doorOpen) || wasPickedUp("stage0Key"), {"key"});
        hideIf(wasPickedUp("cameraAndPhotoAlbum"), {"camera"});
        if (isSet(doorUnlocked(1)))
            markUsed({"plateHouse", "plateHospital", "plateSchool", "plateCastle"});
        showPlates();
        showDoor();
        // An open door means the key has done its work; a key that is held while the door is still
        // shut raises the item notification flag instead.
        if (isSet(doorOpen))
            markUsed({"stage0Key"});
        else if (wasPickedUp("stage0Key"))
            set(showItemNotification);

        onClick("castle", [this] {
            takePlates({"plateCastle", "plateHouse"});
            showPlates();
        });
        onClick("schoolAndHospital", [this] {
            takePlates({"plateSchool", "plateHospital"});
            showPlates();
        });
        onClick("door", [this] { isSet(doorOpen) ? goTo(stages::consoles) : rattle(); });
        onUse("stage0Key", "door", [this] {
            set(doorOpen);
            useUp("stage0Key");
            play("generic-keyInsert");
            play("generic-doorUnlock");
            showDoor();
        });

        prop("anim").as<Animation>().stop();
        isSet(introSeen) ? hide({"white", "anim"}) : beginIntro();
    }

    void showPlates() {
        hideIf(wasPickedUp("plateCastle"), {"castle"});
        hideIf(wasPickedUp("plateHouse"), {"house"});
        // One hotspot serves both school and hospital, and it goes with the school plate because a
        // click on it takes the two together.
        hideIf(wasPickedUp("plateSchool"), {"school", "schoolAndHospital"});
        hideIf(wasPickedUp("plateHospital"), {"hospital"});
    }

    void showDoor() {
        showIf(isSet(doorOpen), {"open"});
        if (isSet(doorOpen))
            prop("door").setVerb("walkThrough");
    }

    // The intro counts as seen from its start, so leaving halfway does not replay it on the next
    // visit.
    void beginIntro() {
        set(introSeen);
        _isIntroShowing = true;
        play(introCue);
        // The white clears from 3000 to 5000 ms: the animation resumes as it begins to clear, and
        // he speaks when it is gone.
        tween(prop("white"), {.time = 2000, .delay = 3000, .alpha = unlit});
        after(3000, [this] { prop("anim").as<Animation>().resume(); });
        after(5000, [this] { play("brannoc-startingRoom-whatsGoingOn1"); });
        prop("anim").as<Animation>().setListener([this](const mivra::AnimationEvent& event) {
            if (event.phase == mivra::AnimationEvent::Phase::Ended)
                comeRound();
            else if (event.frame == frameOfWhiteOut)
                tween(prop("white"), {.time = 1000, .alpha = 1});
        });
    }

    void comeRound() {
        auto& waking = prop("anim").as<Animation>();
        waking.stop();
        waking.hide();
        waking.setFrame(waking.countFrames(), true);
        mivra.audio->stop(introCue, 3000);
        // The white waits 3000 ms and clears for another 3000, so the tutorial is offered 6500 ms
        // after the animation ends.
        tween(prop("white"), {.time = 3000, .delay = 3000, .alpha = unlit, .onComplete = [this] {
                                  after(500, [this] { offerTutorial(); });
                              }});
    }

    void offerTutorial() {
        // Comes before the popup, because onUpdate would otherwise go on disabling input and undo
        // what the popup's callback enables.
        endIntro();
        hide({"white"});
        // Captures the core and the stage instead of this, so the answer does not touch the
        // script. Input and HUD come back whatever the choice; index 2 alone sets the tutorial
        // flag.
        mivra.frontend->showPopup("enableTutorial", [&core = mivra, room = stage](const mivra::PopupChoice& choice) {
            core.input->enable();
            core.hud->show();
            if (choice.index == 2 && room)
                room->setFlag(showTutorial.name, true, showTutorial.scope);
        });
    }

    void endIntro() {
        _isIntroShowing = false;
        mivra.input->enable();
        mivra.hud->show();
    }

    void onUpdate(float) override {
        if (!_isIntroShowing)
            return;
        mivra.hud->hide();
        mivra.input->disable();
    }

    void onDestroy() override {
        // Leaving in mid-intro means offerTutorial may not run, so the music is stopped and the
        // controls are handed back here.
        if (!_isIntroShowing)
            return;
        mivra.audio->stop(introCue);
        endIntro();
    }

    bool _isIntroShowing = false;
};

} // namespace

void addStartingRoom(ScriptRegistry& scripts) {
    scripts.add<StartingRoom>(stages::startingRoom, "");
}

} // namespace game::hub
