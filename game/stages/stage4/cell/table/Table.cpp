/*
 * Runs the desk with the cookie jar and the intercom. An open jar keeps two timers going, one
 * repeating the spoken warning and one blinking a light with an alarm, until the lid is closed.
 * The microphone and the tape can be placed together or one after the other, and both ways end in
 * the same flags. Jar and microphone are redrawn from their flags after each change and on each
 * visit, so an open jar starts its alarm again when the player returns.
 */
#include "game/stages/stage4/cell/Cell.hpp"
#include "mivra/core/Core.hpp"
#include "mivra/messages/Messages.hpp"

namespace game::cell {
namespace {

/// The open cookie jar repeats a warning. A microphone with its button taped down carries that to the underpass.
class Table final : public CloseUp {
public:
    using CloseUp::CloseUp;

private:
    static constexpr double warningInterval = 5000;
    static constexpr double flashTime = 700;
    static constexpr float alarmVolume = 0.1f;

    void build() override {
        hideIf(isSet(mainDoorUnlocked), {"door"});
        showJar();
        showMicrophone();

        onClick("cookieJar", [this] {
            set(cookieJarOpen, !isSet(cookieJarOpen));
            play("cell-cookieJarOpen");
            // The flag has been flipped by now, so this is the closing click. The timers stop
            // first, and showJar then puts out a light that may have been caught mid-blink.
            if (!isSet(cookieJarOpen))
                stopAlarm();
            showJar();
        });
        onPress("button", [this](Prop& button) { pushButton(button, true); });
        onClick("button", [this](Prop& button) { pushButton(button, false); });

        onUse("microphone", [this] { place("microphone", {micPlaced}); });
        // Tape already on the microphone counts as placing both at once.
        onUse("tapedMicrophone", [this] { place("tapedMicrophone", {micPlaced, buttonTaped}); });
        // Tape works on any target once the microphone stands there. Before that it is refused,
        // with a remark only if it was aimed at the intercom.
        onAnyUse([this](std::string_view item, const mivra::ItemTarget& target) {
            const bool isOnIntercom = target.prop && (target.getID() == "line" || target.getID() == "button");
            if (item == "tape" && !isSet(micPlaced) && isOnIntercom)
                say("|There's nothing on the desk to talk into yet. Taping the button down would be wasted.|");
            if (item != "tape" || !isSet(micPlaced))
                return false;
            place("tape", {buttonTaped});
            play("cell-tapePlace");
            play("generic-buttonOut");
            return true;
        });
    }

    // Starts the warning and the blinking as well as drawing the jar, so calling it again while
    // the jar is open would add to the timers already running.
    void showJar() {
        const bool isOpen = isSet(cookieJarOpen);
        showIf(isOpen, {"cookieLidOpen", "cookieLidOpenLit"});
        prop("cookieJar").setVerb(isOpen ? "close" : "open");
        if (isOpen) {
            warn();
            flash(true);
        }
    }

    // Speaks at once, then books itself again after 5000. The timer's name must match the one that
    // stopAlarm cancels.
    void warn() {
        sayWhenQuiet(cookieJarWarning);
        play("cookieJar");
        stage->performWithDelay(
            warningInterval, [this] { warn(); }, 1, "play");
    }

    // Each call books the opposite state 700 later. The alarm sounds only on the lit half, so it
    // is heard every 1400.
    void flash(bool isOn) {
        showIf(isOn, {"cookieLidOpenLit"});
        if (isOn)
            play("cell-cookieAlarm", alarmVolume);
        stage->performWithDelay(
            flashTime, [=, this] { flash(!isOn); }, 1, "flash");
    }

    // Cancelling is what ends the two chains, as neither looks at the jar's flag. The message is
    // hidden too, so that a warning does not linger over a closed jar.
    void stopAlarm() {
        stage->cancelTimer("flash");
        stage->cancelTimer("play");
        mivra.messages->hide();
    }

    void showMicrophone() {
        showIf(isSet(micPlaced), {"microphone", "button"});
        showIf(isSet(buttonTaped), {"buttonTaped"});
    }

    // The flags have to be set before showMicrophone, which draws from them.
    void place(std::string_view item, std::initializer_list<StageFlag> flags) {
        for (const StageFlag& flag : flags)
            set(flag);
        useUp(item);
        showMicrophone();
        play("generic-woodPlace");
    }

    // Press and release both come here and switch the button's light on and off. Once taped, the
    // button ignores them.
    void pushButton(Prop& button, bool isDown) {
        if (isSet(buttonTaped))
            return;
        light(button, isDown);
        play("generic-buttonOut");
    }
};

} // namespace

void addTable(ScriptRegistry& scripts) {
    scripts.add<Table>(stages::table, stages::main);
}

} // namespace game::cell
