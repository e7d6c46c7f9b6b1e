// The Last Resort, near closing time.
//
// Switches
//   DoorShut   the exit                       MazeKey   the key at the start of the maze
//   JukeHatch, JukeChip       the jukebox's hatch, and the chip in it
//   MirrorHatch, MirrorChip   the same under the mirror
//   LeftChip, RightChip, BoxOpen, DoorKey     the chip box on the counter
//   Spilt      how the evening ended
//   Studio     a chip as an icon: the studio's key light would gloss the black one's face grey, so it is matt there

#include "furnishings.inc"
#include "horseshoe.inc"

RoomSize(7.2, 3.1, 6)
#declare AtExit = OnWall(North, -.15, 0);
#declare AtPiano = OnWall(North, -2.2, 0);
#declare AtMirror = OnWall(North, -2.2, 1.95);
#declare AtMaze = OnWall(North, -1.1, 1.58);
#declare AtJukebox = transform { translate -z*.55 OnWall(North, .9, 0) }
#declare AtDartboard = OnWall(North, 1.85, 1.8);
#declare AtCounter = transform { rotate y*35 translate <1.8, 1.05, .9> }

#declare DarkOak = Wood(<.36, .22, .13>, .55);
#declare Amber = <1, .74, .42>;

// A poker chip, as on a wall: 1 is red and 2 is black.
#macro Chip(Number)
  union {
    #if (Studio & Number = 2) Boss(.035, .007, Matte(<.1, .1, .12>)) #else Boss(.035, .007, Plastic((Number = 1 ? <.75, .1, .1> : <.13, .13, .16>))) #end
    #for (A, 0, 300, 60) object { Slab(.012, .009, .0076, Plastic(<.93, .9, .82>)) translate y*.0295 rotate z*A } #end
    Boss(.018, .0078, Plastic(<.93, .9, .82>))
    object { Lettering(str(Number*25, 0, 0), SansFont, .015, Rubber()) translate -z*.0075 }
  }
#end

// A small brass cupboard with room for a chip. Its door opens to the right.
#macro ChipHatch(Opened, Number)
  union {
    object { Hatch(.13, .13, .025, Opened*115, Brass()) scale <-1, 1, 1> }
    Slab(.11, .11, .011, Velvet(<.2, .5, .3>))
    #if (Number) object { Chip(Number) scale 1.15 translate -z*.012 } #end
  }
#end
#declare HatchSpace = box { <-.065, -.065, -.04>, <.065, .065, 0> }
#declare HatchSwing = box { <-.07, -.08, -.16>, <.15, .07, 0> }

#include "games.inc"
#include "music.inc"
#include "counter.inc"
#include "saloon.inc"

Saloon()
object { Piano() transform AtPiano }
object { SongMirror() transform AtMirror }
object { Maze() transform AtMaze }
object { Jukebox() transform AtJukebox }
object { Darts() transform AtDartboard }
object { BarCounter() transform AtCounter }
