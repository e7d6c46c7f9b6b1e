// A junction of the underpass at night, in sodium light.
//
// Switches
//   DoorShut    the service door                   Flap, Prize   the advertising board's hatch, and the key inside
//   Knitwear    1 on the mattress, 2 in the drain  Drained       the water has gone from both drains
//   Pressed     the help point's button            Vault         its hatch: 1 open, 2 open and empty
//   Memory      1 the shopping as it falls, 2 once it has landed, 3 before any of it

#include "furnishings.inc"
#include "tokens.inc"

#declare Lamplight = <1, .6, .28>;
#declare Galvanised = Metal(<.5, .52, .53>, 0);
#declare Inked = Matte(<.05, .05, .06>);

#include "fixtures.inc"
#include "belongings.inc"
#include "junction.inc"

Junction()
Tunnel()
object { AdBoard() transform AtBoard }
object { HelpPoint() transform AtHelpPoint }
object { LeftDrain() transform AtLeftDrain }
object { RightDrain() transform AtRightDrain }
object { SleepingPlace() transform AtMattress }
#if (Memory < 3) object { Aftermath() transform AtBlood } #end
