// The magistrates' court, in grey oak, with nobody in the gallery.
//
// Switches
//   DoorShut    the exit                          Spare      the tape on the magistrate's bench
//   Gavel       it lies on the clerk's table      Hung       the youth court's sign is on its hooks
//   Scanned     the sign is in the scanner        Smashed    the hole in the hoarding
//   Stashed     the crowbar behind it             Unpacked   the suitcase is open
//   DoorKey     the key inside it                 Wound      the lock's strips are left out, to be drawn by the game

#include "furnishings.inc"
#include "microphone.inc"

#declare GreyOak = Wood(<.5, .44, .37>, .45);
#declare DarkOak = Wood(<.33, .28, .24>, .55);
#declare Hide = Leather(<.2, .33, .27>);
#declare Enamel = Paint(<.88, .87, .82>, .2);
#declare Inked = Matte(<.08, .08, .09>);

#include "suitcase.inc"
#include "exhibits.inc"
#include "courtroom.inc"

Courtroom()
object { GalleryBench() transform AtBench }
object { BagScanner() transform AtScanner }
object { Hoarding() transform AtHoarding }
object { ClerksTable() transform AtTable }
object { SignHooks() transform AtSign }
