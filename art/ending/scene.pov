// The way up out of the dark: three corridors, each more of a hospital than the last, and the ward where he wakes.
//
// Switches
//   Setting  1 to 3 the corridors, 4 the ward, 5 the water at daybreak, 6 the test room
//   Risen    how far the stairs have come up out of the water, from 0 to 1

#include "furnishings.inc"

#declare Enamel = Paint(<.9, .89, .84>, .05);
#declare WardGreen = Paint(<.3, .52, .48>, .05);
#declare WardPlaster = Plaster(<.84, .87, .8>, .08);
#declare Dawn = <1, .8, .55>;

#macro Atmosphere()
  #if (Setting = 5)
    sky_sphere {
      pigment {
        gradient y
        color_map { [0 srgb <.95, .62, .36>] [.025 srgb <.55, .35, .33>] [.08 srgb <.19, .2, .3>] [.2 srgb <.08, .12, .2>] [.5 srgb <.03, .05, .1>] }
      }
    }
  #elseif (Setting < 3)
    sky_sphere { pigment { gradient y color_map { [0 srgb <.13, .24, .3>] [.1 srgb <.07, .14, .21>] [.4 srgb <.03, .05, .11>] } } }
    fog { distance 45 srgb <.11, .21, .27> fog_type 2 fog_offset 0 fog_alt .9 }
  #end
#end

#macro StillWater()
  plane {
    y, 0
    pigment { srgb <.08, .13, .17> }
    normal { average normal_map { [1 ripples .07 frequency 2.2 translate z*5] [1 bumps .06 scale <.9, 1, .3>] } }
    finish { diffuse .5 reflection { .2, .8 falloff 2 } }
  }
#end

#macro Sparks(Many)
  #for (I, 1, Many)
    sphere {
      <Between(-14, 14, I), Between(1.5, 11, I + .3), Between(9, 20, I + .6)>, Between(.007, .02, I + .8)
      Glow(<.7, .88, 1>, 1.8) no_shadow no_radiosity
    }
  #end
#end

#macro DripStand()
  union {
    Rod(y*.08, y*1.9, .01, Steel())
    #for (A, 0, 288, 72) object { Rod(y*.1, <.25, .02, 0>, .012, Steel()) rotate y*A } #end
    BentTube(array[4] { <-.13, 1.92, 0>, <-.11, 1.87, 0>, <.11, 1.87, 0>, <.13, 1.92, 0> }, .005, .03, Steel())
    Cushion(<.05, 1.6, -.02>, <.17, 1.85, .02>, .5, Ceramic(<.8, .88, .9>))
    Cable(<.11, 1.6, 0>, <.1, .7, -.3>, .35, .003, Plastic(<.85, .9, .9>))
  }
#end

// The chair that Maren has been sleeping in, with her yellow coat over its back.
#macro VisitorsChair()
  #local wool = Fabric(<.93, .7, .2>);
  union {
    Chair(Oak())
    Cushion(<-.25, .56, .13>, <.25, .99, .27>, .55, wool)
    #for (S, -1, 1, 2)
      object { Drape(.24, .5, 2, .014, wool) translate <S*.125, .93, .115> }
      object { Cushion(<-.045, -.1, -.012>, <.045, .1, .012>, .4, wool) rotate -z*S*24 translate <S*.075, .89, .095> }
      object { Cushion(<-.05, -.56, -.05>, <.05, 0, .05>, .7, wool) rotate z*S*6 translate <S*.235, .97, .19> }
    #end
    #for (I, 0, 2) sphere { <.02, .76 - I*.1, .095>, .012 Walnut() } #end
  }
#end

#include "corridors.inc"
#include "ward.inc"

#declare TestTiles = array[4] { "house", "school", "castle", "hospital" }
#macro TestTile(Number) object { Sign(TestTiles[Number], .62, .2, WardGreen, Enamel) translate <(Number - 1.5)*.75, 1.4, 2.5> } #end

#switch (Setting)
  #case (1) Causeway() #break
  #case (2) Stairwell() #break
  #case (3) Landing() #break
  #case (4) Ward() #break
  #case (5)
    StillWater() Sparks(90)
    union {
      DoorFrame(1, 2.15, Enamel)
      object { PanelDoor(1, 2.15, Enamel) Hinged(-.5, .03, 120) }
      box { <-.5, 0, .1>, <.5, 2.15, .11> Glow(Dawn, 2.4) }
      translate <10, 0, 19>
    }
    #break
  #case (6)
    RoomSize(6, 2.9, 5)
    Walls(WardPlaster) Skirting(WardGreen) GridCeiling() TileFloor(.5, Matte(<.8, .8, .76>), Matte(<.55, .6, .58>))
    Lamp(<0, 2.4, .5>, Fluorescent, 2.6, 0) Fill(<0, 1.4, -1>, Daylight, 1.2)
    object { Sign("TEST ROOM", 1.2, .24, Enamel, WardGreen) OnWall(North, 0, 2.1) }
    #if (Tiled) #for (I, 0, 3) #if (Tiled = I + 1 | Tiled = 5) TestTile(I) #end #end #end
    #break
#end
