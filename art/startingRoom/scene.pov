// The bare room where Brannoc wakes: a house that someone has all but moved out of, in early sunshine.
#include "furnishings.inc"
#include "tokens.inc"
#include "table.inc"
#include "bag.inc"

#declare Woodwork = Paint(<.9, .88, .82>, .03)
#declare DustSheet = Fabric(<.9, .88, .84>)

RoomSize(6.6, 3.5, 6)
Opening(North, 0, 0, 1, 2.25)
Opening(North, -2.05, .95, 1.1, 1.95)
Opening(North, 2.05, 0, .8, .9)
Opening(West, 1.9, .95, 1.1, 1.95)
Opening(West, -.9, .95, 1.5, 1.95)

Walls(PatternedPaper(<.66, .73, .72>, <.73, .79, .76>, .2))
Panelling(North, .88, Woodwork) Panelling(West, .88, Woodwork) Panelling(East, .88, Woodwork)
WallBands(3, 3.5, .004, Plaster(<.9, .88, .82>, .1))
WallBands(2.97, 3.02, .03, Woodwork)
Cornice(Woodwork)
Ceiling(Plaster(<.92, .9, .85>, .1))
PlankFloor(.13, Wood(<.56, .41, .27>, .75))

#macro SashWindow(W)
  union {
    Window(W, 1.95, 3, 4, Woodwork)
    object { Surround(W, 1.95, .08, .03, Woodwork) translate y*.975 }
    Outlook(W, 1.95, <.85, .93, 1.05>, <.8, .88, .84>)
    object { Curtains(W + .6, 2.75, .38, Fabric(<.92, .88, .78>)) translate y*2.12 }
  }
#end
object { SashWindow(1.1) OnWall(North, -2.05, .95) }
object { SashWindow(1.1) OnWall(West, 1.9, .95) }
object { Window(1.5, 1.95, 4, 4, Woodwork) OnWall(West, -.9, .95) }

// The door, and beyond it the green dusk of the hall.
#declare WayOut = object { PanelDoor(1, 2.25, Paint(<.22, .38, .41>, .04)) OnWall(North, 0, 0) }
union {
  DoorFrame(1, 2.25, Woodwork)
  object { Slab(1.2, .2, .04, Woodwork) translate y*2.43 }
  #for (I, 0, 2) object { Slab(1.24 + I*.06, .03, .06 + I*.03, Woodwork) translate y*(2.54 + I*.03) } #end
  #for (I, -1.5, 1.5) object { Boss(.045, .015, Brass()) translate <I*.22, 2.43, -.04> } #end
  object { PanelDoor(1, 2.25, Paint(<.22, .38, .41>, .04)) Swung(1, DoorOpen*78) }
  box { <-1.3, -.01, .25>, <1.3, 2.8, 5> hollow clipped_by { plane { -z, -.26 } } StripedPaper(<.12, .26, .27>, <.16, .32, .32>, .3) }
  box { <-.4, 0, .3>, <.5, .004, 5> Carpet(<.45, .13, .1>) }
  #if (DoorOpen)
    object { ArchShape(.8, 2, 4.9, 4.95) Glow(<1, .9, .68>, 1.3) translate x*.25 }
    light_source { <.3, 1.9, 3.4> Fading(<1, .9, .72>, 1.6) }
  #end
  OnWall(North, 0, 0)
}

// The fireplace, its stopped clock, and the marks where pictures hung.
#declare Chimneypiece = union {
  #local veined = Marble(<.88, .86, .82>, <.55, .55, .56>)
  #for (S, -1, 1, 2)
    object { Block(.2, 1.05, .16, veined) translate <S*.55, 0, -.08> }
    object { Block(.24, .16, .2, veined) translate <S*.55, 0, -.1> }
  #end
  object { Block(1.34, .2, .18, veined) translate <0, 1, -.09> }
  object { Block(1.5, .05, .28, veined) translate <0, 1.2, -.14> }
  object { Block(1.5, .03, .5, Stone(<.3, .3, .3>)) translate -z*.25 }
  difference { box { <-.46, 0, -.06>, <.46, 1, .3> } ArchShape(.6, .8, -.1, .22) Iron() }
  object { Bars(.55, .26, Iron()) translate -z*.12 }
  object { Candlestick(Brass(), 0) translate <-.58, 1.25, -.14> }
  union { Vase(.24, Ceramic(<.3, .45, .6>)) Flowers(.5, <.85, .7, .45>, 3) translate <.55, 1.25, -.14> }
  OnWall(North, 2.05, 0)
}
object { Chimneypiece }
#declare HandlessClock = union { DialFace(.27, 12, Walnut()) Hoop(.235, .006, Brass()) sphere { -z*.045, .012 Brass() } OnWall(North, 2.05, 2.05) }
object { HandlessClock }

#macro PictureMark(W, H)
  union {
    box { <-W/2, -H/2, -.001>, <W/2, H/2, 0> PatternedPaper(<.57, .68, .68>, <.68, .77, .74>, .2) }
    sphere { <0, H/2 + .07, -.008>, .011 Brass() }
  }
#end
#declare PictureMarks = union {
  object { PictureMark(.36, .48) OnWall(North, 1.08, 1.95) }
  object { PictureMark(.26, .2) OnWall(North, 1.08, 1.42) }
}
object { PictureMarks }
object { PictureMark(.8, .6) OnWall(East, -2.2, 1.9) }
object { LightSwitch(0) OnWall(North, -.78, 1.3) }
object { Sconce(<1, .9, .72>, .12) OnWall(North, -.92, 1.95) }
object { Radiator(.9, .55, Woodwork) translate -z*.04 OnWall(North, -2.05, .17) }

// What has not been carried out yet.
#declare ShroudedChair = union {
  object { Coverlet(.8, .7, .56, .02, DustSheet) translate y*.55 }
  object { Coverlet(.74, .16, .7, .015, DustSheet) translate <0, 1.02, .3> }
  rotate y*50 translate <2.5, 0, 1.55>
}
object { ShroudedChair }
union {
  CardboardBox(.6, .45, .5)
  object { CardboardBox(.45, .34, .4) rotate y*20 translate y*.45 }
  object { BookPile(4, 2) translate y*.79 }
  rotate -y*15 translate <-2.65, 0, 1.75>
}
#for (I, 0, 1)
  union { Surround(.6 - I*.15, .8 - I*.2, .06, .04, Metal(<.55, .42, .22>, 0)) translate y*(.46 - I*.1) rotate x*14 translate <-1.08 + I*.06, 0, 2.72 - I*.08> }
#end
object { Rug(2.3, 1.7, <.5, .24, .2>, <.72, .62, .46>) rotate y*4 translate <.9, 0, 1> }
object { Papers(3, .25, 4) translate <-.3, .002, 1.9> }
object { PendantLamp(.7, Ceramic(<.9, .88, .8>), Tungsten, 0) translate <.95, 3.5, 1.9> }

#declare AtStool = transform { translate <-.68, .8, .85> }
object { Stool(.8, Oak(), Paint(<.2, .24, .24>, .2)) translate -y*.8 transform AtStool }
#declare CameraOnStool = object { BoxCamera() scale 1.2 rotate -y*30 transform AtStool }
#if (CameraThere) object { CameraOnStool } #end

#declare AtTable = transform { rotate y*6 translate <.98, .76, 1> }
object { RoseTable transform AtTable }

#declare AtBag = transform { rotate -y*18 translate <-1.42, .55, 1.35> }
object { BagOnTrunk transform AtBag }

Sun(<-1, .36, -.5>, <1, .9, .74>, 2.6)
Spot(<-2.8, 2.1, -.9>, <0, 1.5, -.7>, 100, Daylight, 2.9, .6)
Fill(<-1.8, 1.9, 2.2>, Daylight, .22)
Fill(<1, 2.4, .4>, <1, .95, .88>, .22)
Fill(<1, 2, -2>, <1, .95, .88>, .55)
