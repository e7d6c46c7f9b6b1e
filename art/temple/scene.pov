// The hall of a lakeside temple, in the gold of late afternoon.
//
// Switches
//   DoorShut   the exit                                   Lock    the chest's padlock: 1 shut, 2 open
//   Lid, Silver   the chest, and the coin in it           Change  the coin in the souvenir machine's tray, 1 to 6
//   Shrine, Mallet   the dragons' hatch, and what it holds      Casket, DoorKey   the same for the gong
//   Water      fills the pillar's pipe                    Prize   the memory key on its cork

#include "furnishings.inc"
#include "tokens.inc"

#declare Vermilion = Paint(<.62, .13, .07>, .15);
#declare Jade = Paint(<.12, .3, .27>, .15);
#declare Lacquer = Matte(<.11, .07, .06>);
#declare Leafed = Metal(<.92, .7, .28>, .15);
#declare Bronze = Metal(<.42, .32, .18>, .1);
#declare Teak = Wood(<.36, .2, .11>, .3);
#declare Granite = Stone(<.6, .57, .5>);
#declare Silk = Velvet(<.6, .09, .08>);

#include "dragons.inc"
#include "gong.inc"
#include "offerings.inc"
#include "hall.inc"

Hall()
object { DragonPanel() transform AtDragons }
object { GongWall() transform AtGong }
object { OfferingTable() transform AtTable }
object { LockedChest() transform AtChest }
object { SouvenirMachine() transform AtMachine }
object { PipePillar() transform AtPillar }
