// The custody suite at night, in cold steel.
//
// Switches
//   DoorShut    the exit                                   GateOpen, Bolts   the cell's gate, and its lock's bolts
//   LidAngle    the property chest, in degrees             CuffKey           the key inside it
//   Cuffs       at the window: 1 undone, 2 locked round the screwdriver
//   Covered     the right box's cover                      Linked            the handcuffs between its hooks
//   Tugged      the hook that is pulled: 1 left, 2 right, 3 top             Live   its lamp too
//   Shining     the left box's lamp: 1 left, 2 right, 3 top                 Flap, DoorKey   its hatch, and the key
//   Raided      the cookie jar: 1 open, 2 flashing too     Mic               1 on the desk, 2 pressed, 3 taped
//   Swivelled   the sergeant's mug faces the room

#include "furnishings.inc"
#include "microphone.inc"

#declare PoliceBlue = Paint(<.13, .22, .4>, .3);
#declare SteelGrey = Paint(<.47, .52, .56>, .35);
#declare Enamel = Paint(<.88, .9, .9>, .2);
#declare Inked = Matte(<.07, .08, .1>);

#include "handcuffs.inc"
#include "boxes.inc"
#include "desk.inc"
#include "lockup.inc"
#include "suite.inc"

Suite()
object { Lockup() transform AtLockup }
object { LeftBox() transform AtLeftBox }
object { RightBox() transform AtRightBox }
object { SergeantsDesk() transform AtDesk }
object { TeaTable() transform AtTeaTable }
#if (Cuffs) object { WindowCuffs(Cuffs) transform AtWindow } #end
