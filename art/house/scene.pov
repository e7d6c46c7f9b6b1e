// The family kitchen, on the afternoon that the volcano was built.
//
// Switches
//   DoorShut   the exit                      Pulled    the dresser's drawer      JarOut   the jar on the table
//   Showing    the drawing on the computer   Pressed   the thermostat's lit button: 1 up, -1 down
//   Tilt       the joystick: 1 to 4, clockwise from north       Trap, DoorKey   its box's hatch, and the key inside

#include "furnishings.inc"

RoomSize(5.6, 2.6, 4.6)
Opening(North, .72, 0, .86, 2.03)
Opening(North, -2.02, 1.12, 1, 1)
Opening(West, .55, .95, 1.5, 1.2)

#declare Trim = Paint(<.92, .88, .78>, .15);
#declare Sage = Paint(<.47, .6, .5>, .25);
#declare Honey = Wood(<.72, .5, .27>, .4);
#declare Beige = Plastic(<.8, .76, .66>);
#declare Enamel = Plastic(<.92, .9, .84>);
#declare Terracotta = Matte(<.7, .36, .22>);

#declare AtExit = OnWall(North, .72, 0);
#declare AtDresser = AgainstWall(North, -.6, .46);
#declare AtDrawer = transform { translate <0, .8, -.25> transform AtDresser }
#declare AtDesk = AgainstWall(North, 2.1, .66);
#declare AtScreen = transform { translate <-.1, 1.0975, -.1> transform AtDesk }
#declare AtThermostat = OnWall(North, 1.44, 1.42);
#declare AtThermometer = OnWall(North, 2.02, 1.78);
#declare AtTable = transform { rotate -y*8 translate <-.85, .75, .55> }
#declare AtJoystick = transform { rotate y*20 translate <1.2, .62, .72> }

#declare ExitWay = box { <-.43, 0, .12>, <.43, 2.03, .13> transform AtExit }

#include "gadgets.inc"
#include "dresser.inc"
#include "kitchen.inc"

Kitchen()
object { Dresser() transform AtDresser }
object { LockedDrawer() translate -z*Pulled*DrawerTravel transform AtDrawer }
object { ComputerDesk() transform AtDesk }
object { Thermostat() transform AtThermostat }
object { WeatherHouse() transform AtThermometer }
object { CraftTable() transform AtTable }
object { JoystickBox() transform AtJoystick }

union {
  DoorFrame(.86, 2.03, Trim)
  PortalGlow(.86, 2.03)
  #if (DoorShut) PanelDoor(.86, 2.03, Paint(<.62, .24, .18>, .2)) #end
  object { Picture("heights", .16, .8) translate <-.62, 1.05, 0> }
  transform AtExit
}

Sun(<-1, .36, -.5>, <1, .76, .46>, 2.3)
Lamp(<-.4, 2.25, -.3>, <1, .9, .76>, 2, .7)
Fill(<1.5, 1.7, .7>, <1, .88, .72>, .6)
Fill(<-2, 1.6, 1.3>, Daylight, .3)
