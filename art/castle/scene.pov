// The great hall of the castle, by torchlight, and the stairs that lead off it.
//
// Switches
//   Cellar      the spiral stairs in place of the hall      JarSet, Button   what lies on them (JarSet 2: its light alone)
//   DoorShut    the exit                                    Lift          the left door, 0 (shut) to 1 (raised)
//   Octagon, Pentagon   the left door's two seals           Shapes, ChestKey   what lies behind it
//   Plate       1 on the artefact, 2 on the device          Lit           the device's step, 1 to 9
//   Pressed     the artefact's sunken stone                 Niche, Lump   its hatch, and the wax inside
//   Rams        the vice's setting, 1 to 21 (0: left out)   Moulded       the wax in it      Handle   its slider's stop, 1 to 5
//   Lid         the chest      Pushed   the device's button      Trap, DoorKey   the table's hatch, and the key inside
//   Completed   the crest in the chest, its wax star in corner WaxCorner (1 to 4)

#include "furnishings.inc"

#declare Masonry = Stone(<.58, .55, .5>);
#declare Dressed = Stone(<.68, .64, .56>);
#declare Bronze = Metal(<.64, .54, .35>, .25);
#declare Beam = Wood(<.33, .25, .18>, .1);
#declare Crimson = <.5, .09, .1>;

#include "symbols.inc"
#include "artefact.inc"
#include "vice.inc"
#include "table.inc"
#include "stairs.inc"
#include "hall.inc"

#if (Cellar)
  SpiralStairs()
#else
  Hall()
  object { Throne() transform AtThrone }
  object { Artefact() transform AtArtefact }
  object { Vice() transform AtVice }
  object { LaidTable() transform AtTable }
#end
