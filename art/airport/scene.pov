// The departure lounge, on the morning after a night's delay.
//
// Switches
//   Vignette    in place of the lounge: 1 a bay of the walkway's wall, 2 a bar, 3 a doorway slept in
//   DoorShut    the exit               Running     the tap               Tread       the walkway, 0 to 1 of a plate
//   Pushed      the televisions' button                                  Programme   the drawing on a bay's screen
//   Advert      a bay's poster         BagKey      the key on the bag    LockerOpen  the big locker
//   BoxOpen, BoxKey (1 in, 2 turned), BoxNote, BoxBird    the box inside it
//   CaseOpen    the suitcase           Packed, Shelved    the weights in it and on the shelf, a bit for each
//   HatchOpen, DoorKey                 the desk's hatch, and the key inside

#include "furnishings.inc"

RoomSize(9, 4.5, 7)

#declare Navy = <.1, .2, .38>;
#declare Amber = <1, .76, .12>;
#declare Brushed = texture {
  pigment { Mottle(<.72, .74, .77>, .06, <.2, .002, .002>) }
  finish { diffuse .62 brilliance 1.6 specular .55 roughness .04 metallic }
}
#declare Cladding = Plaster(<.8, .83, .85>, .08);
#declare Birch = Wood(<.78, .62, .42>, .4);

#include "things.inc"
#include "desk.inc"
#include "lockers.inc"
#include "lounge.inc"
#include "vignettes.inc"

#switch (Vignette)
  #case (1) WalkwayBay() #break
  #case (2) LastOrders() #break
  #case (3) RoughNight() #break
  #else
    Lounge()
    object { CheckIn() transform AtDesk }
    object { LockerWall() transform AtLockers }
    object { Seating() transform AtSeats }
#end
