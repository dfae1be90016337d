#pragma once
// Flat models of the fist weapons, worn on the hand and punching up (+y).
#include "content/FlatModel.h"

namespace FistArt {

FlatModel BoxingGlove(TwoTone p);
FlatModel KnuckleDuster(TwoTone p);
FlatModel SteelFist(TwoTone p);
FlatModel FoamHand(TwoTone p);
FlatModel CatPaw(TwoTone p);
FlatModel ClawGauntlet(TwoTone p);

}  // namespace FistArt
