#pragma once
// Flat models of the swung weapons: axes, hammers, maces, polearms, staffs, clubs and the
// household things that hit just as hard. Grip at the origin, head up (+y).
#include "content/FlatModel.h"

namespace BluntArt {

// Lengths are model units; the table fits every model to the weapon box afterwards, so what
// matters is proportion.
struct AxeSpec {
    float shaft = 780, shaftW = 50;
    float headH = 300, neck = 110, reach = 250, bulge = 40, beard = 0, back = 0;
    bool twin = false;
    float topSpike = 0;
};

struct HammerSpec {
    float shaft = 700, shaftW = 52;
    float headW = 320, headH = 160, round = 14;
    float spike = 0, topSpike = 0, bands = 0;
};

struct MaceSpec {
    float shaft = 620, shaftW = 54;
    float ball = 130;
    int spikes = 8;
    float spike = 70;
    bool flanged = false;
};

enum class Head { Leaf, TwinLeaf, Trident, Fork, Halberd, Glaive, Scythe };

struct PoleSpec {
    Head head = Head::Leaf;
    float shaft = 620, shaftW = 46, headLen = 260, headW = 130;
};

enum class Orn { Orb, Moon, Star, Crystal };

struct ClubSpec {
    float len = 820, gripW = 52, topW = 170, flare = 0.35f, knob = 0;
    int studs = 0;
    float stud = 0;
    bool wrap = true;
};

FlatModel Axe(const AxeSpec& s, TwoTone p);
FlatModel Hammer(const HammerSpec& s, TwoTone p);
FlatModel Mace(const MaceSpec& s, TwoTone p);
FlatModel Polearm(const PoleSpec& s, TwoTone p);
FlatModel Lance(TwoTone p);
FlatModel Staff(Orn orn, float size, TwoTone p);
FlatModel Club(const ClubSpec& s, TwoTone p);
FlatModel RollingPin(TwoTone p);
FlatModel CricketBat(TwoTone p);
FlatModel HockeyStick(TwoTone p);
FlatModel TennisRacket(TwoTone p);
FlatModel CandyCane(TwoTone p);
FlatModel Lollipop(TwoTone p);
FlatModel Guitar(TwoTone p);
FlatModel Umbrella(TwoTone p);
FlatModel FryingPan(TwoTone p);
FlatModel Anchor(TwoTone p);
FlatModel Shovel(TwoTone p);
FlatModel Wrench(TwoTone p);
FlatModel Flail(TwoTone p);
FlatModel Pickaxe(TwoTone p);

}  // namespace BluntArt
