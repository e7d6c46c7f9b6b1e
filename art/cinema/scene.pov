// The foyer of the Halcyon, in red plush and brass.
//
// Switches
//   DoorShut   the exit, which is the door of screen 2      Cubby, DoorKey   the screen whose hatch is open, and has the key
//   Pail       the popcorn bucket      Gummed   its patch   Crank, Gumball   the gum machine's handle, and what it gives
//   Trap       the hatch in the floor  Remote   what it holds
//   Proposal   the evening itself: 1 the ring in its box, 2 its fall
//   Underfloor   lights the pit for a view from inside it

#include "furnishings.inc"

#declare Plush = <.5, .06, .11>;
#declare Gilt = Metal(<.8, .6, .28>, .3);
#declare Ebony = Wood(<.24, .12, .08>, .25);
#declare Ivory = Plastic(<.92, .86, .72>);
#declare DeadGlass = Plastic(<.05, .04, .04>);

#include "kiosk.inc"
#include "floor.inc"
#include "foyer.inc"

Foyer()
object { Kiosk() transform AtKiosk }
object { GumMachine() transform AtGum }
object { FloorPlate() transform AtPlate }
