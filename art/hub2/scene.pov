// The hall where memories are put in order: four consoles wired in a row to a door that is only sometimes there.
#include "furnishings.inc"
#include "tokens.inc"
#include "console.inc"

#declare DoorX = -2.28;
#declare StairsX = 2.3;
#declare Dressed = Stone(<.62, .6, .53>)
#declare Brickwork = Brick(<.42, .3, .25>)
#declare Current = <.45, .9, 1>;

RoomSize(7.6, 4.2, 6)
ArchOpening(North, DoorX, 0, 1, 2.25)
ArchOpening(North, StairsX, 0, 1, 2.25)
ShapedOpening(North, cylinder { <0, 2.85, -.5>, <0, 2.85, .12>, .56 })

Walls(PatternedPaper(<.13, .27, .29>, <.18, .33, .33>, .3))
Panelling(North, 1.15, Walnut()) Panelling(West, 1.15, Walnut()) Panelling(East, 1.15, Walnut())
Cornice(Walnut())
Ceiling(Plaster(<.3, .36, .36>, .3))
object { TileFloor(.5, Marble(<.62, .6, .53>, <.4, .4, .38>), Marble(<.12, .16, .17>, <.25, .3, .3>)) }

// The way on is bricked up until the consoles are full.
#declare Doorway = object { ArchShape(.99, 2.245, -.001, .001) OnWall(North, DoorX, 0) }
union {
  StoneArch(1, 2.25, Dressed)
  box { <-.6, 0, .14>, <.6, 2.3, .2> Concrete(<.3, .29, .27>, .5) }
  #for (row, 0, 22) #for (I, -2, 2)
    object { SoftBox(<0, 0, .12>, <.24, .09, .2>, .006) texture { Brickwork translate Elsewhere(row*7 + I) } translate <(I - .25 - mod(row, 2)/2)*.25, row*.1, 0> }
  #end #end
  #if (DoorShut) PlankDoor(1, 2.25, Walnut()) #end
  OnWall(North, DoorX, 0)
}

// The stairs down to the memory room.
#declare Stairwell = object { ArchShape(1, 2.25, 0, .01) OnWall(North, StairsX, 0) }
union {
  StoneArch(1, 2.25, Dressed)
  box { <-.62, -2, .25>, <.9, 2.5, 3> hollow clipped_by { plane { -z, -.26 } } Plaster(<.75, .62, .45>, .4) }
  #for (I, 0, 7) box { <-.62, 2.25 - I*.2, .5 + I*.3>, <.9, 2.6, 3> Plaster(<.75, .62, .45>, .4) } #end
  Tube(array[3] { <.52, 1, .1>, <.6, 1, .5>, <.75, -.3, 2.4> }, .02, Brass())
  light_source { <.1, .45, 1.5> Fading(<1, .78, .48>, 1.5) }
  object { Picture("downstairs", .56, .2) translate <0, 2.68, -.03> }
  object { Slab(.6, .24, .025, Brass()) translate y*2.68 }
  OnWall(North, StairsX, 0)
}

// A close-up stands for any of the four, so it shows one alone.
#for (number, (Alone ? 2 : 1), (Alone ? 2 : 4))
  union {
    object { PlateConsole }
    union {
      Boss(.085, .03, Brass())
      object { Lettering(str(number, 0, 0), SerifFont, .1, Matte(<.08, .05, .03>)) translate -z*.028 }
      translate <0, 1.9, .05>
    }
    sphere { <0, 2.07, .15>, .062 Brass() }
    Rod(<0, 1.8, .15>, <0, 2.07, .15>, .02, Copper())
    #if (number = 2 & strlen(LoadedPlate) > 0) object { MemoryPlate(LoadedPlate, .55) translate SocketCentre - z*.003 } #end
    AtConsole(number)
  }
#end

#if (Alone)
  union {
    #for (S, -1, 1, 2) #for (I, 0, 2)
      object { Boss(.022, .04, Brass()) rotate -y*90*S translate <S*.33, 1.6 - I*.12, .12> }
      Cable(<S*.36, 1.6 - I*.12, .12>, <S*1.15, 1.95 - I*.1, .4>, .2 + I*.04, .009, Fabric(FadedTint(I + 3)))
    #end #end
    box { <-.24, -.18, -.001>, <.24, .18, 0> Backlit("idle", .48, .36, 1.2) translate ScreenCentre }
    Fill(<0, 1.5, -.5>, <.7, .92, 1>, .07)
    AtConsole(2)
  }
#end

// Glass conduits: number 0 from the door to the first console, and 4 from the last one up to the sleeper. LiveConduit
// lights one, and AllLive every one, as when all four memories are in.
#macro Conduit(Number)
  #local X = (Number - 2)*ConsolePitch;
  #switch (Number)
    #case (0) #local route = array[5] { <DoorX, 2.5, 2.9>, <DoorX, 2.75, 2.85>, <X + .15, 2.75, 2.8>, <X + .15, 2.08, 2.7>, <X + .33, 2.08, 2.7> } #break
    #case (4) #local route = array[4] { <X - .33, 2.08, 2.7>, <X - .15, 2.08, 2.7>, <X - .15, 2.85, 2.85>, <.66, 2.85, 2.9> } #break
    #else #local route = array[4] { <X - .33, 2.08, 2.7>, <X - .2, 2.16, 2.7>, <X + .2, 2.16, 2.7>, <X + .33, 2.08, 2.7> }
  #end
  #if (LiveConduit = Number + 1 | AllLive) #local gas = Glow(Current, 3) #else #local gas = Gloss(<.4, .52, .52>) #end
  object { BentTube(route, .02, .14, gas) no_radiosity }
#end
#for (number, 0, 4)
  #if (!Alone) Conduit(number) #end
#end

// A sleeping face in stained glass, which lights when all four memories are in.
#declare Sleeper = union {
  cylinder { z*.08, z*.09, .56 Backlit("sleeper", 1.12, 1.12, (FaceLit ? 2.2 : .035)) no_radiosity }
  Hoop(.58, .045, Brass())
  Hoop(.67, .012, Brass())
  #for (A, 0, 345, 15) sphere { <0, .635, -.01>, .016 rotate z*A Brass() } #end
  OnWall(North, 0, 2.85)
}
object { Sleeper }

#for (S, -1, 1, 2)
  object { Sconce(<1, .82, .55>, .5) scale 1.3 OnWall(North, S*3.35, 2.05) }
  Pipe(array[4] { <S*3.68, 0, 2.85>, <S*3.68, 3.3, 2.85>, <S*1.1, 3.3, 2.88>, <S*1.1, 4.2, 2.88> }, .04, Copper())
  object { Gauge(.12, S*40) OnWall(North, S*3.05, 3.05) }
  Cable(<S*.4, 4, 2.9>, <S*3.7, 3.9, 1.6>, .75, .012, Rubber())
#end
object { Bookcase(1.5, 2.5, .32, 6, 5, Walnut()) AgainstWall(West, 1.9, .32) }
#declare CardIndex = union {
  #for (I, -1, 1) object { ChestOfDrawers(.42, 1.4, .45, 7, (I = 0)*2, Oak(), Brass()) translate x*I*.42 } #end
  object { BookPile(3, 4) translate <-.3, 1.4, 0> }
  AgainstWall(East, -1.9, .45)
}
object { CardIndex }
object { PotPlant(1.2, Copper(), 3) translate <-3.2, 0, 2.55> }
object { Papers(5, .4, 9) translate <2.9, .002, 1.7> }
object { Rug(3.3, 1.1, <.42, .12, .1>, <.66, .52, .3>) translate <0, 0, 1.75> }

Spot(<-.6, 3.9, .2>, <0, 1.1, 2.6>, 52, <1, .9, .74>, 7, .6)
Lamp(<1.5, 2.6, -1.5>, <.6, .85, 1>, 4.6, 1)
Fill(<DoorX, 2.2, 1.6>, <.7, .9, 1>, .25)
