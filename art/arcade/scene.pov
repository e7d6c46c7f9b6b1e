// The amusement arcade, by the light of its own neon.
//
// Switches
//   Overtime    an office desk in place of the arcade
//   DoorShut    the exit               SignLit     the tired neon over it
//   Raised      the till's one key that stands up (-1: all)      TillOpen, Fiver   its drawer, and the note in it
//   Coins       in the change machine's tray                     HatchOpen, DoorKey   Pendrow's hatch, and the key inside
//   Won         Pendrow's screen shows the beaten board

#include "furnishings.inc"

RoomSize(7.6, 3.2, 6)

#declare Pink = <1, .2, .6>;
#declare Cyan = <.15, .85, 1>;
#declare Lemon = <1, .85, .2>;
#declare Lime = <.3, 1, .4>;
#declare Violet = <.55, .35, 1>;
#declare Jet = Plastic(<.1, .09, .12>);
#declare Trim = Metal(<.72, .73, .78>, 0);

#include "machines.inc"
#include "till.inc"
#include "hall.inc"

#if (Overtime)
  LateDesk()
#else
  Hall()
  object { DemoRow() transform AtRow }
  object { Pendrow() transform AtPendrow }
  object { ChangeMachine() transform AtChanger }
  object { Till() transform AtTill }
#end
