// The children's ward, in pale green.
//
// Switches
//   DoorShut    the exit                                  Plate       1 on the floor, 2 on the drum
//   Turn        the plate's angle on the drum, in degrees clockwise
//   Pressed     the name box's button (1 to 9)            Shining     the lamp beside one
//   Flap, Pass  its hatch, and the ID card inside         Inserted    1 the card in the monitor, 2 its lamp too
//   Trace       the monitor's picture                     Beads, DoorKey   the height box's blocks, and its key
//   Moved, Stop one of its blocks, and the line it stands on (1 to 5)
//   Grille      the sign's slider                         Mended      the keypad's missing key is back
//   Struck      the keypad's key that is down (1 to 8)    Unlocked, Prize  the safe, and the key inside
//   DoorLamp    the keypad's lamp                         Memory      1 the cast on Maren's bed, 2 the cinema

#include "furnishings.inc"
#include "tokens.inc"

#declare Enamel = Paint(<.9, .89, .82>, .25);
#declare WardGreen = Paint(<.27, .47, .42>, .25);
#declare Inked = Matte(<.08, .1, .1>);

#include "boxes.inc"
#include "safe.inc"
#include "apparatus.inc"
#include "ward.inc"

#if (Memory = 2)
  Cinema()
#else
  Ward()
  object { NameBox() transform AtNameBox }
  object { HeightBox() transform AtHeightBox }
  object { WallSafe() transform AtSafe }
  object { RotaDrum() transform AtDrum }
  object { Directions() transform AtDirections }
  object { HeartMonitor() transform AtMonitor }
  object { BedTable() transform AtBedTable }
  #if (Plate = 1) object { DroppedPlate } #end
#end
