// The memory room: a cellar with one door, which turns into a room that Brannoc once lived in.
// Furnished is the area whose belongings stand in it, and Decorated the area whose walls and light it has. The
// medallions of the first Done areas, whose doors have opened, are gilded.
#include "furnishings.inc"
#include "tokens.inc"
#include "homes.inc"

#macro CellarMedallion(Area, R, Tint)
  #if (Area <= Done) AreaMedallion(Area, R, Gold()) #else AreaMedallion(Area, R, Ceramic(Tint)) #end
#end

RoomSize(6.4, 3, 6)
Opening(North, 0, 0, 1, 2.15)
#if (Decorated) Opening(North, 1.85, 1, 1.2, 1.35) #end

#switch (Decorated)
  #case (1) BoysRoom() #break
  #case (2) FirstFlat(0) #break
  #case (3) FirstFlat(1) #break
  #case (4) Ward() #break
  #else
    BrickWall(North, Brick(<.5, .43, .38>)) BrickWall(West, Brick(<.5, .43, .38>)) BrickWall(East, Brick(<.5, .43, .38>))
    Wall(South, Concrete(<.5, .45, .4>, .5))
    FlagFloor(.6, Stone(<.42, .41, .39>))
    BeamCeiling(1.3, OldWood())
    Pipe(array[4] { <-3.2, 2.6, 2.88>, <-1.9, 2.6, 2.88>, <-1.9, .3, 2.88>, <-3.2, .3, 2.88> }, .035, Copper())
    Pipe(array[3] { <3.2, 2.62, 2.88>, <2.6, 2.62, 2.88>, <2.6, 0, 2.88> }, .05, Iron())
    object { ValveWheel(.11, Paint(<.55, .12, .1>, .5)) translate <2.6, 1.3, 2.82> }
    object { Vent(.5, .25, Iron()) OnWall(North, 1.6, 2.3) }
    object { Cobweb(.55) OnWall(North, -3.18, 2.95) }
    object { Litter(5, 2.5, 60, .03, 1, Stone(<.5, .46, .4>), 2) translate z*1.6 }
    #for (area, 1, 4)
      object { CellarMedallion(area, .13, <.8, .76, .64>) translate -z*.02 OnWall(North, (area - 2.5)*.5 + (area > 2 ? .7 : -.7), 1.6) }
    #end
    object { BareBulb(.62, Tungsten, 2.8) translate <.25, 3, 1.55> }
    Lamp(<-2, 2.2, -1.5>, Moonlight, 3.2, .8)
#end

#switch (Furnished)
  #case (1) BoysThings() #break
  #case (2) FlatThings(0) #break
  #case (3) FlatThings(1) #break
  #case (4) WardThings() #break
  #else
    union { Crate(.75, .52, .55, OldWood()) object { Crate(.5, .36, .42, OldWood()) rotate y*18 translate y*.52 } rotate -y*8 translate <-2.3, 0, 2.35> }
    object { Suitcase(.62, .42, .18, Leather(<.4, .26, .16>)) rotate y*15 translate <-1.45, 0, 2.55> }
    object { Barrel(.3, .85, OldWood()) translate <2.05, 0, 2.5> }
    object { Candlestick(Brass(), .12) translate <2.05, .85, 2.45> }
    object { Chair(OldWood()) rotate y*35 translate <1.3, 0, 2.45> }
#end

#declare Doorway = object { box { <-.488, 0, .03>, <.488, 2.138, .031> } OnWall(North, 0, 0) }
union {
  DoorFrame(1, 2.15, Paint(<.85, .82, .74>, .25))
  #if (DoorOpen) PortalGlow(1, 2.15) #else PanelDoor(1, 2.15, Paint(<.5, .15, .12>, .25)) #end
  OnWall(North, 0, 0)
}

#declare GreatLock = union {
  #for (S, -1, 1, 2) #for (T, -1, 1, 2)
    Chain(<S*.12, T*.1, -.02>, <S*.54, T*.5, -.03>, .06, Steel())
    object { Boss(.035, .04, Iron()) translate <S*.55, T*.51, -.01> }
  #end #end
  Boss(.19, .05, Brass())
  object { Hoop(.175, .008, Gold()) translate -z*.05 }
  #for (area, 1, 4) object { CellarMedallion(area, .042, <.9, .86, .74>) translate vrotate(x*.118, z*90*(area - 1)) - z*.052 } #end
  object { Keyhole(.1) translate -z*.051 }
  OnWall(North, 0, 1.1)
}
#if (Locked) object { GreatLock } #end

// The next four plates hang in the light of the doorway.
#macro WaitingPlates(A, B, C, D)
  #local memories = array[4] { A, B, C, D }
  union {
    #for (I, 0, 3)
      object { MemoryPlate(memories[I], .6) rotate <8, 14, 9>*(mod(I, 3) ? 1 : -1) translate <mod(I, 2) - .5, .5 - div(I, 2), 0>*.27 }
    #end
    translate <0, 1.25, 1.3>
  }
#end
