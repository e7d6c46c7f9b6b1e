// Where there is no memory to stand in: a door with no wall, on still black water.
#include "furnishings.inc"
#include "tokens.inc"

plane {
  y, 0
  pigment { srgb <.1, .15, .19> }
  normal { average normal_map { [1 ripples .1 frequency 2.2 translate z*3] [1 bumps .08 scale <.9, 1, .3>] } }
  finish { diffuse .55 reflection { .12, .75 falloff 2 } }
}

#macro Atmosphere()
  sky_sphere { pigment { gradient y color_map { [0 srgb <.13, .24, .3>] [.1 srgb <.06, .12, .18>] [.4 srgb <.02, .03, .07>] } } }
  fog { distance 26 srgb <.11, .21, .27> fog_type 2 fog_offset 0 fog_alt .9 }
#end

#declare AtDoor = transform { translate <0, .12, 3> }
#declare Doorway = box { <-.488, 0, .03>, <.488, 2.138, .031> transform AtDoor }
#declare DoorPaint = Paint(<.82, .84, .82>, .12)
union {
  DoorFrame(1, 2.15, DoorPaint)
  object { Block(1.7, .12, .9, Stone(<.5, .52, .54>)) translate -y*.12 }
  #if (DoorOpen)
    box { <-.5, 0, .22>, <.5, 2.15, .23> Glow(<1, .9, .72>, 3) no_shadow no_radiosity }
    light_source { <0, 1.7, .7> Fading(<1, .88, .66>, 9) spotlight point_at <0, .6, -3> radius 25 falloff 55 Soft(.3) }
    object { PanelDoor(1, 2.15, DoorPaint) Hinged(-.5, .03, DoorOpen) }
  #else
    PanelDoor(1, 2.15, DoorPaint)
  #end
  transform AtDoor
}
#for (I, 1, 7) object { Block(.9, .05, .5, Stone(<.42, .45, .48>)) rotate y*Between(-9, 9, I) translate <Between(-.1, .1, I + 5), 0, 2.85 - I*.68> } #end

// Other doors, far off and half sunk, and sparks adrift between them.
#for (I, 0, 9)
  union {
    DoorFrame(1, 2.15, DoorPaint)
    #if (mod(I, 3)) PanelDoor(1, 2.15, Paint(FadedTint(I), .3)) #end
    rotate <0, Between(-35, 35, I), Between(-9, 9, I + 3)>
    translate <(mod(I, 2)*2 - 1)*(3.2 + I*1.25), -Between(.1, .7, I + 8), 8 + I*1.5 + 4*Chance(I + 30)>
  }
#end
#for (I, 0, 130)
  sphere {
    <Between(-9, 9, I), Between(.3, 5, I + .3), Between(3.5, 13, I + .6)>, Between(.005, .016, I + .8)
    Glow(<.7, .88, 1>, 1.8) no_shadow no_radiosity
  }
#end

// For the menu: plates on threads, to the right of the door and clear of the lettering.
#declare HungMemories = array[8] { "house", "castle", "arcade", "temple", "restaurant", "alley", "hotel", "underpass" }
#declare HungPlaces = array[8] {
  <.52, 2.22, .9>, <1.12, 1.36, .6>, <1.28, .95, .3>, <1.59, 2.37, 1.3>, <.72, 1.77, 0>, <1.4, 1.58, .2>, <.5, 1.09, -.2>, <2.44, 2.25, 1.4>
}
#macro HungPlate(Number)
  object {
    MemoryPlate(HungMemories[Number], (LitPlate = Number + 1 ? 2.2 : .015))
    rotate y*Between(-28, 28, Number + 2) translate HungPlaces[Number]
  }
#end
#if (PlatesHung)
  #for (I, 0, 7) HungPlate(I) Rod(HungPlaces[I] + y*.11, HungPlaces[I] + y*4, .0021, Brass()) #end
  Fill(<0, 1.2, -1.2>, Tungsten, .3)
#end

Spot(<-2, 6, -1>, <0, 1, 3>, 32, <.7, .84, 1>, (PlatesHung ? 3 : 13), .8)
Fill(<0, 6, 2>, Moonlight, 4)
