// Tallow Yard, the dead end behind the bar, on a wet night.
//
// Switches
//   DoorShut    the exit                            SignWhole   the shop's sign before the bottle hit it
//   Weighed     the stone on the scales, 1 to 4     Stray       the loose trade sign that is shown, 1 to 4
//   ShopHatch, DoorKey, Unlocked   under the shutters: the hatch, the key in it, the lamp by the lock
//   RunHatch, Hoard, RunLit        beside the ball run: the hatch that is open (-1 or 1), the stones in it, the green lamps
//   CabinetOpen, SignHatch, ShutterKey   the sign cabinet     BoxOpen, Prize   the blue key box
//   Hooked, Hung   in the cabinet: the hook (1 to 4) that bears a sign, and that sign's trade

#include "furnishings.inc"
#include "horseshoe.inc"
#include "tokens.inc"

RoomSize(8.2, 6, 7)
#declare AtShop = OnWall(North, -2.15, 0);
#declare AtExit = OnWall(North, -.2, 0);
#declare AtRun = OnWall(North, 1.25, 1.3);
#declare AtCabinet = OnWall(North, 2.52, 1.3);
#declare AtNeon = OnWall(North, 2.35, 2.48);
#declare AtScales = transform { rotate y*12 translate <1.62, .52, 1.55> }

#macro Atmosphere() sky_sphere { pigment { rgb <.1, .17, .36> } } #end

#declare ShopGreen = Paint(<.17, .33, .29>, .5);
#declare Galvanised = Metal(<.6, .63, .66>, 0);
#declare KeyBlue = Paint(<.2, .4, .76>, .55);

// A loose trade sign, leaning back on whatever stands behind it.
#macro StraySign(Trade) object { Picture(concat("sign-", Trade), .17, .17) translate y*.08 rotate x*14 } #end

#include "scales.inc"
#include "shop.inc"
#include "fixtures.inc"
#include "yard.inc"

Yard()
object { ShopFront() transform AtShop }
object { BallRun() transform AtRun }
object { Cabinet() transform AtCabinet }
object { NeonBoard() transform AtNeon }
object { ScalesCorner() transform AtScales }
