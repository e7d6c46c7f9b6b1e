// The restaurant, by candlelight, two hours too late.
//
// Switches
//   DoorShut   the exit                                  Magnet   on its chain
//   MenuHatch, MenuSalt   the menu board's hatch, and the pot in it
//   BoxOpen, BoxOil       the shape box, and the bottle in it
//   SaltHeap, PepperHeap  on the left table: 1 (whole) to 6 (wiped away), or 0 for none
//   Salt, Pepper, Oil     on the cruet stand             CruetOpen, DoorKey   its drawer, and the key in it
//   Memory     the police cell, in place of the restaurant

#include "furnishings.inc"

#declare DarkWood = Wood(<.33, .19, .12>, .1);
#declare Linen = Fabric(<.9, .87, .8>);
#declare China = Plastic(<.92, .91, .87>);
#declare Cutlery = Metal(<.85, .85, .86>, .2);

RoomSize(6.6, 3, 6)

#include "things.inc"
#include "tables.inc"
#include "fixtures.inc"
#include "diningRoom.inc"

#if (Memory)
  NightInTheCells()
#else
  DiningRoom()
  object { LeftTable() transform AtLeftTable }
  object { RightTable() transform AtRightTable }
  object { MenuBoard() transform AtMenu }
  object { ShapeBox() transform AtBox }
  object { ChainedMagnet() transform AtMagnet }
  object { Lectern() transform AtLectern }
  object { SuggestionBox() transform AtSuggestions }
#end
