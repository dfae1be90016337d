#pragma once
// Flat models of the bows and guns. Bows stand with the grip at the origin and the string on
// the +x side; guns are drawn side-on and stood up so the barrel points up (+y).
#include "content/FlatModel.h"

namespace RangedArt {

// Lengths are model units; the table fits every model to the weapon box afterwards, so what
// matters is proportion.
struct BowSpec {
    float height = 840, bulge = 230, limb = 52, recurve = 0;
    bool arrow = true;
};

struct GunSpec {
    float body = 300, bodyH = 130;
    float barrel = 300, barrelH = 56, barrelY = 0.65f, flare = 0;
    float grip = 260, gripW = 100, gripTilt = 14, gripX = 60;
    float stock = 0, stockH = 120;
    float mag = 0, magW = 70, magX = 200;
    float scope = 0, drum = 0, pump = 0;
    bool triggerGuard = false;  // a loop in front of the grip, what makes a short gun read as one
};

// An arrow pointing to -x with its nock at x = nock.
ShapeKit::Poly Arrow(float nock, float tip);
FlatModel Bow(const BowSpec& s, TwoTone p);
FlatModel Crossbow(TwoTone p);
FlatModel CompoundBow(TwoTone p);
FlatModel Gun(const GunSpec& s, TwoTone p);
FlatModel RayGun(TwoTone p);
FlatModel WaterBlaster(TwoTone p);

}  // namespace RangedArt
