#pragma once
// Flat models of the bladed weapons: swords, curved swords and the short blades that are
// wielded in pairs. Grip at the origin, blade up (+y).
#include "content/FlatModel.h"

namespace BladeArt {

// Lengths are model units; the table fits every model to the weapon box afterwards, so what
// matters is proportion.
enum class Tip { Point, Round, Flat };

enum class Hilt { Bar, Up, Down, Disc, Wings, None };

struct SwordSpec {
    float blade = 560, baseW = 110, topW = 100, tipLen = 120;
    Tip tip = Tip::Point;
    float leaf = 0;  // extra half width in the middle of the blade
    int waves = 0;
    float waveAmp = 0;
    int teeth = 0;
    float toothDepth = 0;
    bool teethOneSide = false;  // a saw back on the +x edge only
    Hilt guard = Hilt::Bar;
    float guardW = 260, guardH = 50;
    float gripLen = 150, gripW = 50, pommel = 36;
    float hooks = 0;  // parry hooks this far up the blade
};

struct CurvedSpec {
    float blade = 600, baseW = 70, topW = 70, tipLen = 100, bend = 0.35f;
    Hilt guard = Hilt::Disc;
    float guardW = 140, guardH = 40;
    float gripLen = 220, gripW = 50, pommel = 0;
    bool knuckleBow = false;
};

FlatModel Sword(const SwordSpec& s, TwoTone p);
// A blade bent towards +x, cutting edge on the outer side; also the head of a glaive.
ShapeKit::Poly CurvedBlade(float len, float baseW, float topW, float tipLen, float bend, float y0);
FlatModel CurvedSword(const CurvedSpec& s, TwoTone p);
FlatModel HandSaw(TwoTone p);
FlatModel Kunai(TwoTone p);
FlatModel Sai(TwoTone p);
FlatModel Tonfa(TwoTone p);
FlatModel Kama(TwoTone p);
FlatModel Cleaver(TwoTone p);
FlatModel WarFan(TwoTone p);
FlatModel Shuriken(TwoTone p);

}  // namespace BladeArt
