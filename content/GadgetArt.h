#pragma once
// Flat models of the special weapons: heavy guns, vehicles, suits and creatures that a level
// hands out. Held ones keep the grip at the origin; ridden ones stand on it.
#include "content/FlatModel.h"

namespace GadgetArt {

FlatModel Gatling(TwoTone p);
FlatModel Flamethrower(TwoTone p);
FlatModel LaserGun(TwoTone p);
FlatModel TripleBow(TwoTone p);
FlatModel Bazooka(TwoTone p);
FlatModel Tank(TwoTone p);
FlatModel Crane(TwoTone p);
FlatModel PowerSuit(TwoTone p);
FlatModel Chainsaw(TwoTone p);
FlatModel ElectricCritter(TwoTone p);
FlatModel RocketFist(TwoTone p);
FlatModel PotatoToy(TwoTone p);
FlatModel Scooter(TwoTone p);
FlatModel Helicopter(TwoTone p);
FlatModel FighterJet(TwoTone p);
FlatModel Dragon(TwoTone p);
FlatModel QuadRockets(TwoTone p);
FlatModel Car(TwoTone p);
FlatModel SawLauncher(TwoTone p);
FlatModel MachineGun(TwoTone p);

}  // namespace GadgetArt
