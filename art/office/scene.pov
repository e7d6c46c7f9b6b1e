// The office, after everyone else has gone home.
//
// Switches
//   DoorShut, Cutters   the exit, and the bolt cutters beside it
//   ClockHatch   the clock, 1 to 4, whose hatch is open      Bonus   the overtime board's hatch
//   Coin         a coin in whichever hatch is open           DoorKey   the key in the vending machine's tray
//   Lid, Floppy  the career path box, and the disk in it     Blank, Clue   the sheets on the right desk
//   Loaded, Output   the sheet in the printer's two trays    Memory   the first flat, in place of the office
//   Tallied      the overtime board's bars, as they stand once it is solved

#include "furnishings.inc"

#declare Beige = Plastic(<.76, .73, .64>);
#declare Charcoal = Plastic(<.17, .18, .2>);
#declare Laminate = Wood(<.7, .58, .42>, 0);
#declare GreySteel = Paint(<.5, .54, .57>, .2);
#declare Nickel = Metal(<.82, .83, .85>, .2);

RoomSize(6.6, 2.8, 6)

#include "things.inc"
#include "desks.inc"
#include "machines.inc"
#include "openPlan.inc"

#if (Memory)
  FirstFlat()
#else
  OpenPlan()
  object { LeftDesk() transform AtLeftDesk }
  object { RightDesk() transform AtRightDesk }
  object { ClockWall() transform AtClocks }
  object { OvertimeBoard() transform AtOvertime }
  object { VendingMachine() transform AtVending }
  object { Printer() transform AtPrinter }
  object { PaperBin() transform AtBin }
#end
