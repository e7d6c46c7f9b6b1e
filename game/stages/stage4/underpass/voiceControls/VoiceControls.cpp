/*
 * Runs a hatch that opens at the click of a button while three flags of the cell are set, and
 * refuses otherwise. At build the hatch is shown as voiceHatchUnlocked has it, and two loops of
 * warning and alarm start if the cell is speaking. The button leads to accept, which sets the flag
 * and opens the hatch, or to refuse, which changes no flag.
 */
#include "game/stages/stage4/cell/Cell.hpp"
#include "game/stages/stage4/underpass/Underpass.hpp"

namespace game::underpass {
namespace {

constexpr double warningInterval = 5000;
constexpr float warningVolume = 0.75f;
constexpr double alarmInterval = 1400;
constexpr float alarmVolume = 0.05f;
constexpr double refusalTime = 1000;

/// The hatch with the area's key opens to a voice: that of the cell's cookie jar, over an open microphone.
class VoiceControls final : public CloseUp {
public:
    using CloseUp::CloseUp;

private:
    void build() override {
        hide({"voiceNotRecognised"});
        showIf(!isSet(voiceHatchUnlocked), {"hatchFront"});
        hideIf(!isSet(voiceHatchUnlocked), {"hatchOpen"});
        showIf(wasPickedUp("stage4Key"), {"noKey"});
        // Tested once at build to start the sound loops; the button tests the same flags afresh
        // when it is clicked.
        if (isCellSpeaking()) {
            repeatWarning();
            repeatAlarm();
        }

        onPress("button", [this] { play("generic-buttonOut"); });
        onButtonClick("button", [this] {
            play("generic-buttonOut");
            isCellSpeaking() ? accept() : refuse();
        });
        onClick("hatchOpen", [this] { show({"noKey"}); });
    }

    bool isCellSpeaking() const {
        return isSet(cell::cookieJarOpen) && isSet(cell::micPlaced) && isSet(cell::buttonTaped);
    }

    void repeatWarning() {
        sayWhenQuiet(cell::cookieJarWarning);
        play("cookieJarFromSpeaker", warningVolume);
        // Books its own next run, so one call from build keeps the warning coming back at
        // intervals of 5000 ms.
        after(warningInterval, [this] { repeatWarning(); });
    }

    void repeatAlarm() {
        play("cell-cookieAlarmFromSpeaker", alarmVolume);
        after(alarmInterval, [this] { repeatAlarm(); });
    }

    void accept() {
        if (isSet(voiceHatchUnlocked))
            return;
        set(voiceHatchUnlocked);
        play("generic-accessGranted");
        // The flag is set before this delay, so a second click in the meantime returns early, and
        // a player who leaves finds the hatch open at the next build.
        after(revealDelay, [this] {
            play("generic-keyHatchOpen");
            show({"hatchOpen"});
            hide({"hatchFront"});
        });
    }

    void refuse() {
        play("generic-accessDenied");
        // The display says it for a second only, where a glance elsewhere misses it.
        say("|'Voice not recognised.' Nobody is speaking on the line from the cells.|");
        show({"voiceNotRecognised"});
        stage->performWithDelay(
            refusalTime, [this] { hide({"voiceNotRecognised"}); }, 1, "refusal");
    }
};

} // namespace

void addVoiceControls(ScriptRegistry& scripts) {
    scripts.add<VoiceControls>(stages::voiceControls, stages::main);
}

} // namespace game::underpass
