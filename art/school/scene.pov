// The classroom, on the morning of the science fair.
//
// Switches
//   DoorShut     the exit                            Lowered     the screen
//   LongOpen, PoleIn    the long box and its pole    Signal      its lamps: 1 green, -1 red     Tiles   its flags, raised
//   TuckOpen, SlideIn   the wall box, and the slide  Pressed     its lit button: the counter's number, negative for down
//   DrumOpen, DoorKey   the star drum's flap         Loaded      the slide in the projector     Drained   the volcano's lava
//   StarsLit     the star drum's stars, lit as its answer wants
//   Luggage      a suitcase from another memory, in front of the door

#include "furnishings.inc"

RoomSize(6.8, 3.1, 5.4)
Opening(North, 1.3, 0, .9, 2.08)
Opening(East, -1.5, 1, 1.5, 1.7)
Opening(East, .6, 1, 1.9, 1.7)

#declare Trim = Paint(<.93, .93, .9>, .15);
#declare Beech = Wood(<.8, .62, .4>, .3);
#declare Varnished = Wood(<.55, .34, .17>, .45);
#declare Cream = Paint(<.92, .88, .74>, .15);
#declare Ink = Matte(<.08, .08, .1>);

#declare AtExit = OnWall(North, 1.3, 0);
#declare AtBoard = OnWall(North, -.6, 1.65);
#declare AtLongBox = transform { translate -z*.27 OnWall(North, -.6, .7) }
#declare AtWallBox = transform { translate -z*.14 OnWall(North, 2.27, 1.72) }
#declare AtDrum = transform { translate -z*.4 OnWall(North, 2.24, .78) }
#declare AtGlobe = transform { translate -z*.3 OnWall(North, -2.25, 1.38) }
#declare AtVolcano = transform { rotate y*8 translate <-1.3, .66, .85> }
#declare AtProjector = transform { translate <-.3, .62, .8> }
#declare AtPass = transform { rotate -y*12 translate <.14, .62, .72> }
#declare AtBook = transform { rotate y*8 translate <1.02, .62, .72> }

#declare ExitWay = box { <-.45, 0, .12>, <.45, 2.08, .13> transform AtExit }

#include "locks.inc"
#include "apparatus.inc"
#include "classroom.inc"

Classroom()
object { Blackboard() transform AtBoard }
object { LongBox() transform AtLongBox }
object { WallBox() transform AtWallBox }
object { StarDrum() transform AtDrum }
object { Globe() transform AtGlobe }
object { Exhibit() transform AtVolcano }
object { Projector() transform AtProjector }
object { BoardingPass transform AtPass }
object { StockBook transform AtBook }
object { DeskDiary }
#if (Luggage) object { Honeymoon() translate <1, 0, 2.2> } #end

union {
  DoorFrame(.9, 2.08, Trim)
  PortalGlow(.9, 2.08)
  #if (DoorShut)
    FlushDoor(.9, 2.08, Paint(<.16, .36, .6>, .25))
    union { Surround(.3, .6, .025, .012, Trim) Slab(.3, .6, .004, Glow(<.72, .82, .84>, .6)) translate <0, 1.5, .03> }
    object { Sign("CLASS 4", .3, .08, Cream, Ink) translate <0, 1.07, .03> }
  #end
  transform AtExit
}

Sun(<1, .5, -.5>, <1, .95, .82>, 2)
Lamp(<1.2, 2.6, -.4>, <.95, .97, 1>, 3.2, .8)
Fill(<-1.9, 1.9, .9>, Daylight, .75)
Fill(<2.3, 1.6, .9>, Daylight, .45)
