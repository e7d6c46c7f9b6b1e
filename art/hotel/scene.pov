// The lobby of the Grand Ormery, which has seen better decades.
//
// Switches
//   DoorShut    the lift's doors                          Stop        what its display shows (1 to 8)
//   Pressed     its button: 1 bottom, 2 top               Flap, Spare its hatch, and the lift key inside
//   Switched    1 the key in its switch, 2 turned         Blink       the smoke detector's light: 1 bottom, 2 top
//   LidUp       the box on the luggage cart               Struck      the keypad's key that is down (1 to 10)
//   Unlocked, Prize  the parcel safe, and the key inside  Freight     the crate: 1 open, 2 sealed
//   Mic         the microphone in it                      Memory      1 the hall at home, 2 his room key on the desk

#include "furnishings.inc"
#include "microphone.inc"

#declare OldBrass = Metal(<.8, .62, .3>, .25);
#declare DullBrass = Metal(<.66, .52, .27>, 0);
#declare Inked = Matte(<.09, .07, .05>);
#declare Plush = Velvet(<.5, .1, .12>);

#include "lift.inc"
#include "luggage.inc"
#include "lobby.inc"

#if (Memory = 1)
  HallAtHome()
#else
  Lobby()
  object { Lift() transform AtLift }
  object { CallPanel() transform AtCallPanel }
  object { KeySwitch() transform AtKeySwitch }
  object { SmokeDetector() transform AtDetector }
  object { LuggageCart() transform AtCart }
  object { LuggageBox() transform AtBox }
  object { Trolley() transform AtTrolley }
  object { ParcelSafe() transform AtSafe }
  #if (Freight) object { FreightCrate() transform AtCrate } #end
#end
