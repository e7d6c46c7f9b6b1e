#pragma once

#include "game/scripts/CloseUp.hpp"
#include "game/scripts/Locations.hpp"

namespace game::office {

namespace stages {
inline constexpr std::string_view main = "stage3-office";
inline constexpr std::string_view bin = "stage3-office-bin";
inline constexpr std::string_view clocks = "stage3-office-clocks";
inline constexpr std::string_view leftDesk = "stage3-office-deskLeft";
inline constexpr std::string_view box = "stage3-office-deskLeft-box";
inline constexpr std::string_view openBox = "stage3-office-deskLeft-box-open";
inline constexpr std::string_view leftComputer = "stage3-office-deskLeft-computer";
inline constexpr std::string_view barChart = "stage3-office-deskLeft-computer-barChart";
inline constexpr std::string_view pieChart = "stage3-office-deskLeft-computer-pieChart";
inline constexpr std::string_view rightDesk = "stage3-office-deskRight";
inline constexpr std::string_view clue = "stage3-office-deskRight-clue";
inline constexpr std::string_view rightComputer = "stage3-office-deskRight-computer";
inline constexpr std::string_view overtime = "stage3-office-overtimeControls";
inline constexpr std::string_view printer = "stage3-office-printer";
inline constexpr std::string_view printerDisplay = "stage3-office-printer-screen";
inline constexpr std::string_view idleMachine = "stage3-office-vendingMachine";
inline constexpr std::string_view litMachine = "stage3-office-vendingMachine-on";
inline constexpr std::string_view dropSlot = "stage3-office-vendingMachine-slot";
} // namespace stages

inline constexpr StageFlag mainDoorUnlocked = doorFlagOf(stages::main);
inline constexpr StageFlag boxOpen{stages::box, "boxOpen"};
inline constexpr StageFlag currentChart{stages::leftDesk, "currentChart"};
inline constexpr StageFlag diskInserted{stages::leftComputer, "diskInserted"};
inline constexpr StageFlag computerScreen{stages::rightComputer, "computerScreen"};
inline constexpr StageFlag paperLoaded{stages::printer, "paperLoaded"};
inline constexpr StageFlag justPrinted{stages::printer, "justPrinted"};
inline constexpr StageFlag inkType{stages::printer, "inkType"};
inline constexpr StageFlag paperHasBeenLoaded{stages::printer, "paperHasBeenLoaded"};
inline constexpr StageFlag hasPrinted{stages::printer, "hasPrinted"};
inline constexpr StageFlag oneCoinInserted{stages::idleMachine, "50pInserted"};
inline constexpr StageFlag bothCoinsInserted{stages::idleMachine, "1PoundInserted"};
inline constexpr StageFlag keyReleased{stages::idleMachine, "keyReleased"};
inline constexpr StageFlag overtimeUnlocked{stages::overtime, "hatchUnlocked"};
inline constexpr StageFlag clocksSolved{stages::clocks, "clocksSolved"};
/// The month of the clock whose hatch opened.
inline constexpr StageFlag openHatch{stages::clocks, "openHatch"};
inline constexpr StageFlag paperPlaced{stages::rightDesk, "paperPlaced"};
inline constexpr StageFlag cluePlaced{stages::rightDesk, "cluePlaced"};

/// Turns a clock's hand, wherever it is seen from, to where the clock of its `month` was left.
void restoreHand(const Script& script, Prop& hand);
/// Shows what a view of the office sees of the puzzles of other places, as they are now: the clocks' open hatch and
/// its coin, the career path box and the disk in it, the bolt cutters on their rack, the sheets on the right desk and
/// in the printer's trays, the key in the vending machine's tray, and the overtime board's bars, hatch and coin.
void showInSight(const Script& script);
/// Shows the one small picture of the left computer that is current.
void showCurrentChart(const Script& script);
/// Shows on the vending machine's display the money that is in it. The pound's stands over the 50p's, so that the
/// two read as one.
void showCredit(const Script& script);

void addClocks(ScriptRegistry& scripts);
void addLeftDesk(ScriptRegistry& scripts);
void addCareerPath(ScriptRegistry& scripts);
void addRightDesk(ScriptRegistry& scripts);
void addPrintMenu(ScriptRegistry& scripts);
void addPrinter(ScriptRegistry& scripts);
void addOvertime(ScriptRegistry& scripts);
void addVendingMachine(ScriptRegistry& scripts);

void addScripts(ScriptRegistry& scripts);

} // namespace game::office
