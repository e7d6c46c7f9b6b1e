// The diary lying open on a desk, seen from above. A millimetre is a unit of the screen.
#include "furnishings.inc"

#declare Spine = -.09;

// A page that swells out of the gutter, on the side Hand.
#macro OpenLeaf(Hand, Under)
  #local N = 40;
  #local W = .226 + Under*.0013;
  mesh2 {
    vertex_vectors { 2*N + 2
      #for (I, 0, N) #for (S, -1, 1, 2)
        , <Hand*W*I/N, .012 + .016*(1 - exp(-I/3))*(1 - .5*I/N) - Under*.0012, S*(.148 + Under*.0003)>
      #end #end }
    normal_vectors { 2*N + 2 #for (I, 0, N) #for (S, -1, 1, 2) , <-Hand*(.95*exp(-I/3) - .035), 1, 0> #end #end }
    face_indices { 2*N #for (I, 0, N - 1) , <2*I, 2*I + 1, 2*I + 2>, <2*I + 1, 2*I + 3, 2*I + 2> #end }
    texture { pigment { Blots(<.94, .89, .76>*(1 - Under*.03), <.88, .8, .63>, .3, .07) } normal { bumps .05 scale .002 } }
    #if (Under = 0) texture { pigment { Projected("ruling", .452, .296) } rotate x*90 } #end
  }
#end

union {
  object { Block(.484, .008, .316, Leather(<.33, .12, .09>)) }
  #for (hand, -1, 1, 2) #for (under, 0, 5) OpenLeaf(hand, under) #end #end
  box { <-.004, 0, -.19>, <.006, .0135, .15> rotate y*.6 Velvet(<.6, .1, .1>) }
  translate x*Spine
}

#for (I, -2, 1) Timber(<-.6, -.04, I*.17 + .03>, <.6, 0, I*.17 + .199>, Wood(<.3, .19, .12>, .5)) #end

union {
  Turned(array[6] { <0, 0>, <.005, .002>, <.007, .03>, <.007, .1>, <.005, .125>, <0, .125> }, Gloss(<.08, .16, .14>))
  cone { y*.125, .0045, y*.15, 0 Gold() }
  #for (Y, .02, .1, .08) cylinder { y*Y, y*(Y + .004), .0074 Gold() } #end
  rotate <90, 168, 0> translate <.178, .007, .03>
}
union {
  Block(.056, .035, .056, Gloss(<.04, .06, .14>))
  object { Puck(.018, .05, Brass()) }
  rotate y*25 translate <.235, 0, .1>
}
object { Mug(Ceramic(<.8, .82, .76>)) rotate y*140 translate <.3, 0, -.09> }

Lamp(<.15, .75, .4>, <1, .93, .82>, .68, .3)
Fill(<-.3, .8, -.3>, Daylight, .16)
