/*
 * Drives the menu on the right computer, where the player chooses an ink and sends the print job.
 * A press moves the arrow and a click runs the button's command, which either acts or names the
 * screen to show next. Nothing is passed to the printer directly: the two views share the flags
 * for paper, ink and a finished job.
 */
#include "game/stages/stage3/office/Office.hpp"
#include "mivra/props/States.hpp"

namespace game::office {
namespace {

/// The right computer's menus, which choose the printer's ink and set it going.
class PrintMenu final : public CloseUp {
public:
    using CloseUp::CloseUp;

private:
    static constexpr double noticeTime = 1000;

    void build() override {
        showInSight(*this);
        set(computerScreen, get(computerScreen).text("options"));
        showScreen(get(computerScreen).text());

        // The arrow moves on the press, so choosing an ink needs no redraw when the click then
        // stores it.
        onPress("button", [this](Prop& button) {
            pointAt(button);
            play("generic-mouseClick");
        });
        onClick("button", [this](Prop& button) { run(button["command"].text()); });
    }

    // A command not handled by name is taken as the name of a screen, so a new menu button needs
    // no code here if its screen is in showScreen's list.
    void run(const std::string& command) {
        if (command == "print")
            print();
        else if (command == "delete")
            refuseToDelete();
        else if (command == "exit")
            goTo(stages::rightDesk);
        else if (command == "uv" || command == "colour")
            set(inkType, command);
        else
            showScreen(command);
    }

    void print() {
        // Must be read before justPrinted is set below, or the sound would never play. It stays
        // silent with no paper, or when the sheet in the printer is already printed.
        if (isSet(paperLoaded) && !isSet(justPrinted))
            play("office-printing");
        if (isSet(paperLoaded) && get(inkType) == "uv")
            set(hasPrinted);
        set(justPrinted);
        showScreen("printing");
        if (!isSet(paperLoaded))
            say("|Sent, it says. But there's no paper in the printer to send it to.|");
    }

    /// The screen says it for a second only, where a glance elsewhere misses it.
    void refuseToDelete() {
        showScreen("noDelete");
        say("|'Access denied. Some things cannot be deleted.' The drinks file stays, then.|");
    }

    void showScreen(std::string_view name) {
        for (const std::string_view screen : {"options", "noDelete", "printingComplete", "printSettings", "printing"})
            showIf(screen == name, {screen});
        showOnly("button", "screen", name);
        // Hidden first because the notices have no choice to point at; pointAt shows it again on
        // the two menus.
        hide({"arrow"});
        // The job reaches the sheet only if one was in.
        prop("printingComplete").as<States>().setState(isSet(paperLoaded) ? "printed" : "noPaper");

        // The two menus wait for the player, while the other screens move on after noticeTime. A
        // print job thus goes from printing to printingComplete to options in 2000, and noDelete
        // returns to options in 1000.
        if (name == "options")
            pointAt(prop("button", "command", "delete"));
        else if (name == "printSettings")
            pointAt(prop("button", "command", get(inkType).text("colour")));
        else
            after(noticeTime, [this, next = name == "printing" ? "printingComplete" : "options"] { showScreen(next); });
    }

    void pointAt(const Prop& button) {
        Prop& arrow = prop("arrow");
        arrow.setPosition({arrow.getX(), button.getY()});
        arrow.show();
    }
};

} // namespace

void addPrintMenu(ScriptRegistry& scripts) {
    scripts.add<PrintMenu>(stages::rightComputer, stages::rightDesk);
}

} // namespace game::office
