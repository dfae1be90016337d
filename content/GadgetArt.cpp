/*
 * Builds two-colour models of guns, vehicles, creatures and other odd weapons from overlapping
 * polygons, where a part added later covers the earlier ones. Long guns are drawn lying down with
 * the muzzle towards +x, and the closing Place shifts them and turns them 90 degrees so that they
 * point up (+y). The other models skip that turn, though some are shifted or scaled. Coordinates
 * inside a function are therefore those before its last step.
 */
#include "content/GadgetArt.h"

#include <algorithm>
#include <cmath>

#include "content/RangedArt.h"

using engine::Vector2;
using namespace ShapeKit;
using namespace ArtMath;
using namespace RangedArt;

namespace GadgetArt {

// ---------------------------------------------------------------- special weapons

FlatModel Gatling(TwoTone p) {
    FlatModel m;
    // One outline for three barrels: the notches from x = 620 to 700, at y = 30 to 55 and y = 105
    // to 130, split its front into three muzzles, each 50 high.
    Poly barrels{{180, -20}, {700, -20}, {700, 30},  {620, 30},  {620, 55},  {700, 55},
                 {700, 105}, {620, 105}, {620, 130}, {700, 130}, {700, 180}, {180, 180}};
    m.Add(Tube({{-60, 40}, {-160, -10}}, {40}), p.trim, Depth::Hilt);
    m.Add(Tube({{-60, 140}, {-160, 190}}, {40}), p.trim, Depth::Hilt);
    m.Add(barrels, p.main, Depth::Head);
    m.Add(RoundBox({60, 80}, 300, 260, 40), p.main, Depth::Body);
    m.Add(RoundBox({380, 80}, 60, 250, 16), p.trim, Depth::Detail);
    m.Add(RoundBox({570, 80}, 60, 250, 16), p.trim, Depth::Detail);
    // Place moves first and turns afterwards, so (x, y) ends at (-(y + by.y), x + by.x). The
    // muzzle centre (700, 80) becomes (680, 0) and then (0, 680), which puts the middle line of
    // the barrels on the y axis.
    return Place(m, {-20, -80}, 90.0f);
}

FlatModel Flamethrower(TwoTone p) {
    FlatModel m;
    m.Add(Tube({{80, 50}, {40, -220}}, {48}), p.main, Depth::Hilt);
    m.Add(RoundBox({170, -110}, 320, 130, 60), p.trim, Depth::Body);
    m.Add(Poly{{0, 40}, {560, 50}, {600, 20}, {600, 130}, {560, 100}, {0, 110}}, p.main, Depth::Head);
    m.Add(RoundBox({90, 75}, 220, 120, 30), p.main, Depth::Body);
    // The flame starts on x = 600, the nozzle's front edge, so the two touch without a gap.
    m.Add(Poly{{600, 40}, {690, 0}, {660, 50}, {790, 75}, {660, 100}, {690, 150}, {600, 110}}, p.trim, Depth::Detail);
    // The shift brings the middle of the grip, (60, -85), to (0, 15) and the turn takes it to
    // (-15, 0), so the grip lies at the origin while the barrel runs up at about x = -175. Moving
    // the grip needs a matching change here.
    return Place(m, {-60, 100}, 90.0f);
}

FlatModel LaserGun(TwoTone p) {
    FlatModel m;
    m.Add(Tube({{95, 50}, {50, -230}}, {50}), p.main, Depth::Hilt);
    m.Add(Poly{{-60, 40}, {320, 20}, {360, 70}, {320, 170}, {-20, 170}, {-80, 120}}, p.main, Depth::Body);
    m.Add(Rect(320, 70, 640, 130), p.main, Depth::Head);
    for (float x : {410.0f, 520.0f}) m.Add(RoundBox({x, 100}, 44, 170, 14), p.trim, Depth::Detail);
    m.Add(Poly{{620, 40}, {800, 20}, {700, 80}, {700, 120}, {800, 180}, {620, 160}}, p.trim, Depth::Head);
    // The grip's middle (72.5, -90) lands at (-20, 2.5), and the two prong tips, drawn at x = 800,
    // end at y = 730.
    return Place(m, {-70, 110}, 90.0f);
}

FlatModel TripleBow(TwoTone p) {
    BowSpec b{.height = 860, .bulge = 230, .limb = 56, .recurve = 70, .arrow = false};
    FlatModel m = Bow(b, p);
    // This is 230 - 70 = 160. The arrows turn about (160, 0), so all three keep that point in
    // common.
    float sx = b.bulge - b.recurve;
    for (float deg : {-22.0f, 0.0f, 22.0f})  // fanned out from the nock
        m.Add(Turn(Arrow(sx + 50, -230), deg, {sx, 0}), p.trim, Depth::Detail);
    // Index 2 relies on the order in which Bow adds its parts; a change there would remove a
    // different part. The arrows are appended at the end and do not shift it.
    m.parts.erase(m.parts.begin() + 2);  // the grip wrap hides under the arrows
    return m;
}

FlatModel Bazooka(TwoTone p) {
    FlatModel m;
    m.Add(Poly{{-100, 0}, {-60, 20}, {640, 20}, {680, -10}, {680, 150}, {640, 120}, {-60, 120}, {-100, 140}}, p.main,
          Depth::Body);
    m.Add(Poly{{680, 20}, {760, 40}, {790, 70}, {760, 100}, {680, 120}}, p.trim, Depth::Head);
    m.Add(Tube({{200, 40}, {170, -200}}, {44}), p.trim, Depth::Hilt);
    m.Add(Tube({{420, 40}, {400, -150}}, {36}), p.trim, Depth::Hilt);
    m.Add(RoundBox({300, 145}, 120, 60, 16), p.trim, Depth::Detail);
    m.Add(Rect(40, 20, 120, 120), p.trim, Depth::Detail);
    // The rear grip's middle (185, -80) lands at (-15, 0), and the front grip's (410, -55) higher
    // up at (-40, 225).
    return Place(m, {-185, 95}, 90.0f);
}

FlatModel Tank(TwoTone p) {
    FlatModel m;
    // The barrel goes in first so that the turret covers its lower end at (60, 230).
    m.Add(Tube({{60, 230}, {280, 640}}, {26}), p.main, Depth::Head);
    m.Add(RoundBox({0, -60}, 600, 140, 70, 4), p.trim, Depth::Body);
    m.Add(RoundBox({0, -60}, 500, 56, 28), p.main, Depth::Detail);
    m.Add(Poly{{-280, 0}, {290, 0}, {250, 150}, {-250, 150}}, p.main, Depth::Body);
    m.Add(Poly{{-160, 150}, {160, 150}, {130, 270}, {40, 300}, {-120, 290}, {-170, 220}}, p.main, Depth::Body);
    m.Add(RoundBox({-60, 300}, 110, 40, 16), p.trim, Depth::Detail);
    return Place(m, {-15, 0});
}

FlatModel Crane(TwoTone p) {
    FlatModel m;
    m.Add(RoundBox({-120, -240}, 380, 110, 55, 4), p.trim, Depth::Body);
    m.Add(Poly{{-290, -190}, {60, -190}, {60, 20}, {-130, 20}, {-170, 160}, {-290, 160}}, p.main, Depth::Body);
    m.Add(Tube({{-60, -20}, {190, 760}}, {32}), p.main, Depth::Head);
    // The cable and the ball below are centred on x = 190, the last point of the boom, so the
    // three have to move together.
    m.Add(Rect(168, 330, 212, 770), p.trim, Depth::Detail);
    m.Add(Oval({190, 240}, 105, 105, 20), p.trim, Depth::Head);
    m.Add(Rect(-260, 50, -190, 130), p.trim, Depth::Detail);
    return m;
}

FlatModel PowerSuit(TwoTone p) {
    FlatModel m;
    // The half outline goes down the leg, up the torso, round the arm and over the head. Stepping
    // from (140, 440) to (190, 450) and down to (190, 170) leaves a slit between torso and arm,
    // and the inner leg edge at x = 50 leaves a gap 100 wide between the legs.
    m.Add(Mirror({{0, 100},   {50, 100},  {50, -330}, {205, -330}, {205, -260}, {155, -240}, {150, 280}, {140, 300},
                  {140, 440}, {190, 450}, {190, 170}, {180, 120},  {305, 120},  {315, 200},  {315, 520}, {255, 610},
                  {120, 610}, {70, 630},  {80, 660},  {80, 780},   {40, 820},   {0, 820}}),
          p.main, Depth::Body);
    m.Add(RoundBox({0, 720}, 130, 50, 20), p.trim, Depth::Detail);
    m.Add(Oval({0, 430}, 60, 60, 16), p.trim, Depth::Detail);
    m.Add(RoundBox({-100, -60}, 70, 110, 16), p.trim, Depth::Detail);
    m.Add(RoundBox({100, -60}, 70, 110, 16), p.trim, Depth::Detail);
    // The outline runs from y = -330 to 820, whose middle is 245, so the shift centres it. Scaling
    // comes second and turns the half height of 575 into 437.
    return Scaled(Place(m, {0, -245}), 0.76f);
}

FlatModel Chainsaw(TwoTone p) {
    Poly half{{0, 150}};
    // Odd steps stand out to 78 and even ones fall back to 58, which gives 8 teeth a side. The
    // step count has to stay even: step 16 then ends at (58, 760), where the rounded tip of radius
    // 58 begins.
    for (int i = 0; i <= 16; ++i) half.push_back({(i % 2 ? 78.0f : 58.0f), Lerp(150, 760, i / 16.0f)});
    // k = 0 is left out because the teeth already end there, and k = 4 is pushed below as an exact
    // (0, 818) so that it lies on the axis.
    for (int k = 1; k < 4; ++k) half.push_back({58 * std::cos(Rad(22.5f * k)), 760 + 58 * std::sin(Rad(22.5f * k))});
    half.push_back({0, 818});
    FlatModel m;
    // Mirror works about x = 0, so the blade is moved sideways after it has been mirrored.
    m.Add(Move(Mirror(half), {30, 0}), p.main, Depth::Blade);
    m.Add(RoundBox({-10, 40}, 300, 300, 50), p.trim, Depth::Body);
    m.Add(Tube({{-120, -100}, {-140, -260}, {110, -260}, {110, -100}}, {24}), p.main, Depth::Hilt);
    m.Add(RoundBox({-10, 60}, 180, 80, 20), p.main, Depth::Detail);
    return m;
}

FlatModel ElectricCritter(TwoTone p) {
    // A round spark creature of our own: stubby ears, a crest of sparks, a bolt for a tail.
    FlatModel m;
    // The tail goes in before the body, which hides its root between (180, -200) and (160, -130).
    m.Add(Poly{{180, -200},
               {330, -130},
               {270, -50},
               {360, 10},
               {280, 130},
               {250, 90},
               {275, 30},
               {190, -40},
               {235, -100},
               {160, -130}},
          p.trim, Depth::Body);
    m.Add(Mirror({{0, -300},
                  {120, -300},
                  {200, -240},
                  {245, -100},
                  {245, 60},
                  {215, 170},
                  {170, 230},
                  {215, 320},
                  {170, 360},
                  {110, 300},
                  {75, 310},
                  {100, 420},
                  {45, 390},
                  {0, 480}}),
          p.main, Depth::Body);
    m.Add(Oval({-85, 110}, 38, 48, 12), p.trim, Depth::Detail);
    m.Add(Oval({85, 110}, 38, 48, 12), p.trim, Depth::Detail);
    m.Add(Poly{{-50, -10}, {-20, -40}, {0, -15}, {20, -40}, {50, -10}, {20, -70}, {0, -50}, {-20, -70}}, p.trim,
          Depth::Detail);
    return Place(m, {0, -100});
}

FlatModel RocketFist(TwoTone p) {
    FlatModel m;
    // The flame's top edge at y = -10 lies under the sleeve, which reaches down to 150 - 180 =
    // -30, so no gap shows.
    m.Add(Poly{{-120, -10}, {120, -10}, {90, -180}, {40, -130}, {0, -330}, {-40, -130}, {-90, -180}}, p.trim,
          Depth::Detail);
    m.Add(RoundBox({0, 150}, 250, 360, 40), p.main, Depth::Body);
    m.Add(RoundBox({0, 10}, 290, 70, 20), p.trim, Depth::Detail);
    m.Add(
        Mirror({{0, 300}, {185, 300}, {200, 360}, {200, 600}, {180, 640}, {135, 655}, {95, 635}, {45, 660}, {0, 640}}),
        p.main, Depth::Body);
    m.Add(RoundBox({-30, 440}, 330, 70, 30), p.trim, Depth::Detail);
    return Place(m, {0, -150});
}

FlatModel PotatoToy(TwoTone p) {
    FlatModel m;
    m.Add(Mirror({{0, -300},
                  {80, -300},
                  {90, -370},
                  {230, -370},
                  {230, -320},
                  {200, -290},
                  {240, -150},
                  {250, 0},
                  {245, 40},
                  {300, 20},
                  {300, 90},
                  {245, 120},
                  {230, 250},
                  {170, 380},
                  {90, 430},
                  {0, 440}}),
          p.main, Depth::Body);
    // The brim starts at y = 410, below the body's top at 440, and is added later, so the hat
    // covers the crown.
    m.Add(Mirror({{0, 410}, {170, 410}, {170, 465}, {105, 465}, {105, 580}, {70, 615}, {0, 615}}), p.trim,
          Depth::Detail);
    m.Add(Oval({-75, 250}, 36, 44, 12), p.trim, Depth::Detail);
    m.Add(Oval({75, 250}, 36, 44, 12), p.trim, Depth::Detail);
    m.Add(Oval({0, 150}, 50, 42, 12), p.trim, Depth::Detail);
    m.Add(Poly{{-120, 40}, {-60, -10}, {60, -10}, {120, 40}, {60, 20}, {-60, 20}}, p.trim, Depth::Detail);
    return Place(m, {0, -100});
}

FlatModel Scooter(TwoTone p) {
    FlatModel m;
    m.Add(Oval({-210, -250}, 80, 80, 16), p.trim, Depth::Body);
    m.Add(Oval({210, -250}, 80, 80, 16), p.trim, Depth::Body);
    m.Add(RoundBox({-10, -175}, 400, 50, 20), p.main, Depth::Body);
    m.Add(Tube({{210, -250}, {152, 530}}, {28}), p.main, Depth::Body);
    m.Add(RoundBox({150, 540}, 240, 54, 26), p.trim, Depth::Hilt);
    // The column leans from x = 210 to 152 and passes x = 184 at this height, so the panel sits
    // centred on it.
    m.Add(RoundBox({185, 100}, 90, 200, 20), p.trim, Depth::Detail);
    // Puts the deck's centre, (-10, -175), on the origin.
    return Place(m, {10, 175});
}

FlatModel Helicopter(TwoTone p) {
    FlatModel m;
    // Rotor and mast are drawn about x = 0 for Mirror and then moved to x = -60. They go first so
    // that the cabin covers the foot of the mast.
    m.Add(Move(Mirror({{0, 190}, {30, 190}, {30, 290}, {280, 290}, {280, 334}, {0, 334}}), {-60, 0}), p.trim,
          Depth::Head);
    m.Add(Poly{{0, 0}, {220, 70}, {250, 10}, {300, 10}, {280, 200}, {240, 200}, {220, 120}, {0, 100}}, p.main,
          Depth::Body);
    m.Add(Oval({-80, 60}, 200, 150, 24), p.main, Depth::Body);
    m.Add(Poly{{-180, 90}, {-60, 90}, {-60, 175}, {-140, 170}}, p.trim, Depth::Detail);
    m.Add(Poly{{-290, -160},
               {120, -160},
               {160, -120},
               {120, -120},
               {40, -120},
               {40, -40},
               {0, -40},
               {0, -120},
               {-140, -120},
               {-140, -40},
               {-180, -40},
               {-180, -120},
               {-260, -120}},
          p.trim, Depth::Body);
    return Place(m, {0, -20});
}

FlatModel FighterJet(TwoTone p) {
    FlatModel m;
    m.Add(Mirror({{0, -40},
                  {55, -40},
                  {190, -60},
                  {190, 10},
                  {70, 110},
                  {75, 260},
                  {300, 300},
                  {300, 370},
                  {90, 600},
                  {70, 720},
                  {30, 830},
                  {0, 870}}),
          p.main, Depth::Body);
    m.Add(Oval({0, 640}, 42, 110, 16), p.trim, Depth::Detail);
    m.Add(Poly{{120, 330}, {270, 330}, {270, 360}, {140, 430}}, p.trim, Depth::Detail);
    // Repeats the corners of the line above for the left wing; change both lists together to keep
    // the wings alike.
    m.Add(FlipX(Poly{{120, 330}, {270, 330}, {270, 360}, {140, 430}}), p.trim, Depth::Detail);
    return Place(m, {0, -400});
}

FlatModel Dragon(TwoTone p) {
    Poly body;
    // The arc covers 260 degrees in steps of 26, counter-clockwise from (138, -34) over the back
    // to (-138, -34), and leaves the belly open for the legs.
    for (int k = 0; k <= 10; ++k) {
        float a = Rad(-40.0f + 26.0f * k);
        body.push_back({180 * std::cos(a), 50 + 130 * std::sin(a)});
    }
    // The legs are listed from left to right because the arc ends on the left; in the other order
    // the outline would cross itself.
    for (Vector2 q :
         Poly{{-130, -40}, {-130, -200}, {-40, -200}, {-40, -75}, {50, -75}, {50, -200}, {140, -200}, {140, -40}})
        body.push_back(q);
    FlatModel m;
    m.Add(Poly{{-40, 120},
               {40, 170},
               {-70, 420},
               {-170, 760},
               {-200, 600},
               {-290, 560},
               {-250, 450},
               {-310, 380},
               {-190, 290},
               {-120, 170}},
          p.trim, Depth::Body);
    // One width for each spine point, so the tail tapers from 55 to 20. The body is added
    // afterwards and covers the thick end.
    m.Add(Tube({{-120, 0}, {-230, -100}, {-250, -250}, {-160, -330}, {-40, -320}}, {55, 45, 35, 24, 20}), p.main,
          Depth::Body);
    m.Add(body, p.main, Depth::Body);
    m.Add(Tube({{70, 120}, {140, 270}, {160, 400}}, {70, 55, 48}), p.main, Depth::Body);
    m.Add(Poly{{100, 380}, {170, 360}, {310, 410}, {310, 470}, {200, 500}, {160, 590}, {130, 500}, {100, 470}}, p.main,
          Depth::Body);
    m.Add(Oval({185, 445}, 20, 22, 10), p.trim, Depth::Detail);
    // The shift is in drawing units and shrinks with the rest: -200 * 0.8 = -160.
    return Scaled(Place(m, {0, -200}), 0.8f);
}

FlatModel QuadRockets(TwoTone p) {
    FlatModel m;
    m.Add(Tube({{200, 10}, {170, -200}}, {46}), p.trim, Depth::Hilt);
    m.Add(RoundBox({220, 140}, 620, 290, 30), p.main, Depth::Body);
    for (int k = 0; k < 4; ++k) {
        // The rockets sit at y = 30, 102, 174 and 246, each 56 high with 16 between them. Their
        // bases at x = 530 meet the box's front edge, 220 + 310.
        float y = 30.0f + 72.0f * k;
        m.Add(Poly{{530, y - 28}, {600, y - 28}, {680, y}, {600, y + 28}, {530, y + 28}}, p.trim, Depth::Head);
    }
    // The grip's middle (185, -95) lands exactly on the origin, and the rocket tips end at y = 680
    // - 185 = 495.
    return Place(m, {-185, 95}, 90.0f);
}

FlatModel Car(TwoTone p) {
    FlatModel m;
    m.Add(Poly{{-300, -70},
               {300, -70},
               {300, 60},
               {240, 100},
               {120, 120},
               {60, 280},
               {-180, 280},
               {-250, 120},
               {-300, 100}},
          p.main, Depth::Body);
    m.Add(Poly{{-160, 135}, {80, 135}, {40, 245}, {-150, 245}, {-200, 135}}, p.trim, Depth::Detail);
    // Both wheels are centred on y = -70, the body's lower edge, and go in after it so that their
    // upper halves show over it.
    m.Add(Oval({-175, -70}, 85, 85, 18), p.trim, Depth::Body);
    m.Add(Oval({185, -70}, 85, 85, 18), p.trim, Depth::Body);
    m.Add(RoundBox({270, 30}, 40, 40, 12), p.trim, Depth::Detail);
    return Place(m, {0, -60});
}

FlatModel SawLauncher(TwoTone p) {
    FlatModel m;
    m.Add(Tube({{70, 20}, {30, -220}}, {52}), p.trim, Depth::Hilt);
    m.Add(RoundBox({170, 80}, 380, 160, 30), p.main, Depth::Body);
    m.Add(Rect(350, 55, 480, 115), p.main, Depth::Head);
    // The blade, its hub and the rail share the middle line y = 85, which Place turns into x =
    // -185.
    m.Add(Saw({600, 85}, 160, 40, 12), p.main, Depth::Head);
    m.Add(Oval({600, 85}, 60, 60, 14), p.trim, Depth::Detail);
    return Place(m, {-50, 100}, 90.0f);
}

FlatModel MachineGun(TwoTone p) {
    FlatModel m;
    m.Add(Poly{{0, 120}, {-240, 70}, {-240, -40}, {-60, 0}, {0, 0}}, p.trim, Depth::Hilt);
    m.Add(Tube({{80, 10}, {50, -160}}, {38}), p.trim, Depth::Hilt);
    m.Add(RoundBox({110, 80}, 240, 150, 20), p.main, Depth::Body);
    m.Add(Rect(220, 55, 640, 115), p.main, Depth::Head);
    // A two-legged stand in one outline: (520, -90) is the top of the gap between the feet, and
    // (480, 60) lies inside the barrel so that the stand joins it.
    m.Add(Poly{{480, 60}, {600, -190}, {560, -200}, {520, -90}, {480, -200}, {440, -190}}, p.main, Depth::Hilt);
    m.Add(Box({150, -60}, 130, 130), p.trim, Depth::Detail);
    // The grip's middle (65, -75) lands at (-5, 0), and the muzzle at x = 640 ends at y = 575.
    return Place(m, {-65, 80}, 90.0f);
}

}  // namespace GadgetArt
