/*
 * Handles the printer's two trays and its small display. Two flags place the sheet: paperLoaded
 * says that one is in, and justPrinted moves it from the right tray to the left. The computer sets
 * justPrinted, while loading or taking a sheet clears it, and showSheet redraws the trays after
 * each change.
 */
#include "game/stages/stage3/office/Office.hpp"

namespace game::office {
namespace {

/// A sheet goes in on the right and, once the computer has printed, comes out on the left.
class Printer final : public CloseUp {
public:
    using CloseUp::CloseUp;

private:
    void build() override {
        showInSight(*this);
        showSheet();

        onClick("paperRight", [this] { takeSheet("paper"); });
        // With any ink but uv the player gets the plain paper back, which can be loaded again.
        onClick("paperLeft", [this] { takeSheet(get(inkType) == "uv" ? "paperWithClue" : "paper"); });
        onClick("tray", [this] {
            if (!isSet(paperLoaded))
                say("|There's no paper in it.|");
        });
        // Loading clears justPrinted because the computer sets it even when the printer is empty.
        // Without that, a sheet loaded after such a job would appear on the left as already
        // printed.
        onUse("paper", [this] {
            play("generic-paper");
            set(paperLoaded);
            set(paperHasBeenLoaded);
            set(justPrinted, false);
            useUp("paper");
            showSheet();
            say("|Loaded. Now it needs telling what to print.|");
        });
    }

    // The flags are cleared before the redraw, so both trays show empty whichever sheet was taken.
    void takeSheet(std::string_view item) {
        set(paperLoaded, false);
        set(justPrinted, false);
        showSheet();
        pickUp(item);
    }

    // At most one tray shows a sheet. With no paper loaded both are empty, even if justPrinted is
    // set.
    void showSheet() {
        showIf(isSet(paperLoaded) && !isSet(justPrinted), {"paperRight"});
        showIf(isSet(paperLoaded) && isSet(justPrinted), {"paperLeft"});
    }
};

class PrinterDisplay final : public CloseUp {
public:
    using CloseUp::CloseUp;

private:
    void build() override {
        showInSight(*this);
        hideIf(isSet(paperLoaded), {"loadPaper"});
        onClick("screen", [this] {
            if (isSet(paperLoaded))
                say("|Hmmm, not much colour ink but plenty of UV. What kind of office requires a  UV printer. Spies? "
                    "It's got to be spies.|");
            else
                say("|I guess I need to load some paper?|");
        });
    }
};

} // namespace

void addPrinter(ScriptRegistry& scripts) {
    scripts.add<Printer>(stages::printer, stages::main);
    scripts.add<PrinterDisplay>(stages::printerDisplay, stages::printer);
}

} // namespace game::office
