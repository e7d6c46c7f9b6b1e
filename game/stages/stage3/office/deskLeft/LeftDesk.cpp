/*
 * Lets the player put the floppy disk into the left computer, from the desk or from close up, and
 * look at its two charts. The currentChart flag links the views: inserting the disk sets it to
 * bar, and opening a chart view sets it to that view's chart. The desk draws its small screen from
 * the flag and also uses it to choose where a click on the computer leads, so a player who returns
 * finds the chart seen last.
 */
#include "game/stages/stage3/office/Office.hpp"

namespace game::office {
namespace {

/// The computer takes the disk from either distance.
class DiskDrive : public CloseUp {
public:
    using CloseUp::CloseUp;

protected:
    void onDiskInserted(Action action) {
        onUse("floppyDisk", [this, action = std::move(action)] {
            play("office-discInsert");
            useUp("floppyDisk");
            set(currentChart, "bar");
            set(diskInserted);
            // Runs last because the desk's action redraws the small screen from currentChart,
            // which must already say bar by then.
            action();
        });
    }
};

class LeftDesk final : public DiskDrive {
public:
    using DiskDrive::DiskDrive;

private:
    void build() override {
        showInSight(*this);
        showCurrentChart(*this);
        onDiskInserted([this] { showCurrentChart(*this); });
        // Once the box is open, its puzzle view is skipped.
        onClick("box", [this] { goTo(isSet(boxOpen) ? stages::openBox : stages::box); });
        onClick("computer", [this] {
            const Value chart = get(currentChart);
            // With no chart chosen yet, neither comparison holds and the click leads to the view
            // that asks for a disk.
            goTo(chart == "pie" ? stages::pieChart : chart == "bar" ? stages::barChart : stages::leftComputer);
        });
    }
};

class Computer final : public DiskDrive {
public:
    using DiskDrive::DiskDrive;

private:
    void build() override {
        showInSight(*this);
        onDiskInserted([this] { goTo(stages::barChart); });
        onClick("computer", [this] {
            if (!isSet(diskInserted))
                say("|Something tells me I'm going to need to insert a disk. Don't ask me why.|");
            else if (get(currentChart) == "bar")
                say("|I guess this office goes through a lot of pies each month.|");
            else
                say("|These must be monthly expenditures at the local bar.|");
        });
    }
};

/// The chart that was looked at last stays on the screen.
class Chart final : public CloseUp {
public:
    using CloseUp::CloseUp;

private:
    void build() override {
        showInSight(*this);
        set(currentChart, stage->getName() == stages::pieChart ? "pie" : "bar");
        onClick("button", [this] { play("generic-mouseClick"); });
    }
};

} // namespace

void showCurrentChart(const Script& script) {
    // Until a disk goes in, the flag holds no text, and the fallback is itself the name of a
    // picture, so the loop below needs no special case.
    const std::string current = script.get(currentChart).text("insertDisk");
    for (const std::string_view picture : {"insertDisk", "bar", "pie"})
        picture == current ? script.stage->showProp(picture) : script.stage->hideProp(picture);
}

void addLeftDesk(ScriptRegistry& scripts) {
    scripts.add<LeftDesk>(stages::leftDesk, stages::main);
    scripts.add<Computer>(stages::leftComputer, stages::leftDesk);
    scripts.add<Chart>(stages::barChart, stages::leftDesk);
    scripts.add<Chart>(stages::pieChart, stages::leftDesk);
}

} // namespace game::office
