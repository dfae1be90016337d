/*
 * Builds the table of weapon shapes once, on a helper thread, and hands it out as a constant. Rows
 * gives a flat model for each weapon; Build files the rows by number, fits the models to one box,
 * traces their silhouettes in parallel, fills in for missing rows and failed outlines, and splits
 * the colliders last. Tracing owns the one background task: PrepareWeaponShapes starts it early,
 * and WeaponShapes waits for it and keeps the result. Log lines written on the way are held and
 * travel with the results.
 */
#include "content/WeaponShapes.h"

#include <cmath>
#include <future>
#include <string>

#include "content/BladeArt.h"
#include "content/BluntArt.h"
#include "content/Catalogues.h"
#include "content/FistArt.h"
#include "content/RangedArt.h"
#include "content/SilhouetteTracer.h"
#include "content/GadgetArt.h"
#include "engine/Log.h"
#include "engine/Parallel.h"

using namespace BladeArt;
using namespace BluntArt;
using namespace FistArt;
using namespace RangedArt;
using namespace GadgetArt;
using namespace Paint;

namespace {

// WeaponListManager::WeaponType values.
namespace WT {
// The numbering is separate from the special types below: BOW is 5 here and 4 there, ROCKET_PUNCH
// 7 here and 11 there. Both columns of a row are plain int, so the compiler would not notice a
// value from the wrong set.
constexpr int TWO_HANDED_SWORD = 0, DUAL_WIELD = 1, HUMMER = 2, TWO_HANDED_BLUNT_INSTRUMENT = 3, GUN = 4, BOW = 5,
              MONK = 6, ROCKET_PUNCH = 7;
}
// WeaponListManager::SpecialWeaponType values.
namespace ST {
constexpr int NONE = 0, GATLING_GUN = 1, FLAMETHROWER = 2, LASER_GUN = 3, BOW = 4, BAZOOKA = 5, TANK = 6, CRANE = 7,
              POWER_SUITS = 8, CHAIN_SAW = 9, PIKACHU = 10, ROCKET_PUNCH = 11, MR_POTATO_HEAD = 12,
              ELECTRIC_SCOOTER = 13, HELICOPTER = 14, FIGHTER_PLANE = 15, DRAGON = 16,
              QUADRUPLE_ROCKET_LAUNCHER = 17, CAR = 18, SAWTOOTH_LAUNCHER = 19, MACHINE_GUN = 20;
}

// Both the size of the table and the bound for row numbers, 0 to 98. Raising it without adding
// rows gives the new numbers weapon 0's shape and an error each.
constexpr int kWeaponCount = 99;

// One weapon as typed in, before fitting and tracing. Rows fills the fields by position, so their
// order here must match the lists there; swapping two fields of the same type would still compile.
struct Row {
    int no;
    const char* name;
    int type;
    float scale;
    // Still at the size it was drawn. Build moves it out when fitting, so afterwards only the
    // row's plain fields may be read.
    FlatModel model;
    // The last three fields have defaults, so most rows stop after the model. A later one needs
    // those before it written out: weapon 1 ends in ST::NONE, true to set reverse, weapon 75 in
    // ST::TANK, false, true to set createOnly.
    int special = ST::NONE;
    bool reverse = false;
    bool createOnly = false;
};

// Returned by value, since Build moves the models out of its copy. The numbers need not be in
// order, as Build files each row under its own number. The names are string literals, so the
// pointers copied into the table stay valid for the whole run.
std::vector<Row> Rows() {
    using WT::BOW, WT::DUAL_WIELD, WT::GUN, WT::HUMMER, WT::MONK, WT::TWO_HANDED_SWORD;
    const int BLUNT = WT::TWO_HANDED_BLUNT_INSTRUMENT;
    // Colour pairs shared between rows; changing one recolours every weapon that uses it.
    // steelWood, for one, covers weapons 3, 5, 12, 53 and 93.
    const TwoTone steelGold{Steel, Gold}, steelWood{Steel, Wood}, steelLeather{Steel, Leather},
        steelDark{Steel, Dark}, woodDark{Wood, DarkWood};
    // One row per weapon, kept on one line each.
    // clang-format off
    return {
        {0, "Broad Sword", TWO_HANDED_SWORD, 1.0f, Sword({.blade = 560, .baseW = 130, .topW = 116, .tipLen = 130, .guardW = 280}, steelGold)},
        {1, "Wakizashi", DUAL_WIELD, 0.8f, CurvedSword({.blade = 470, .baseW = 80, .topW = 76, .bend = 0.3f, .guardW = 120, .gripLen = 190}, {Steel, Crimson}), ST::NONE, true},
        {2, "Katana", TWO_HANDED_SWORD, 1.1f, CurvedSword({.blade = 620, .baseW = 66, .topW = 60, .tipLen = 90, .bend = 0.3f, .gripLen = 240}, steelDark)},
        {3, "Battle Axe", HUMMER, 1.0f, Axe({.headH = 320, .reach = 250, .bulge = 45, .back = 90}, steelWood)},
        {4, "War Hammer", HUMMER, 1.0f, Hammer({.headW = 230, .headH = 150, .spike = 150, .topSpike = 70}, {Iron, Leather})},
        {5, "Spear", BLUNT, 1.2f, Polearm({.head = Head::Leaf, .shaft = 640, .headLen = 300, .headW = 190}, steelWood)},
        {6, "Long Bow", BOW, 1.0f, Bow({.height = 860, .bulge = 240, .arrow = false}, {Wood, Bone})},
        {7, "Pistol", GUN, 0.6f, Gun({.body = 440, .bodyH = 130, .barrel = 110, .barrelH = 64, .barrelY = 0.62f, .grip = 290, .gripW = 118, .gripX = 80, .triggerGuard = true}, {Gunmetal, Dark})},
        {8, "Dagger", DUAL_WIELD, 0.7f, Sword({.blade = 420, .baseW = 130, .topW = 80, .tipLen = 170, .guardW = 230, .guardH = 46, .gripLen = 200, .gripW = 56, .pommel = 44}, steelLeather)},
        {9, "Boxing Glove", MONK, 0.8f, BoxingGlove({Red, White})},
        {10, "Wooden Club", BLUNT, 1.0f, Club({.len = 820, .gripW = 64, .topW = 230, .flare = 0.15f, .studs = 3, .stud = 45}, woodDark)},
        {11, "Scimitar", TWO_HANDED_SWORD, 1.0f, CurvedSword({.blade = 560, .baseW = 80, .topW = 150, .tipLen = 130, .bend = 0.7f, .guard = Hilt::Bar, .guardW = 200, .guardH = 44, .gripLen = 170, .pommel = 34}, steelGold)},
        {12, "Double Axe", HUMMER, 1.0f, Axe({.headH = 360, .neck = 120, .reach = 230, .bulge = 50, .twin = true, .topSpike = 60}, steelWood)},
        {13, "Baseball Bat", BLUNT, 1.0f, Club({.len = 860, .gripW = 46, .topW = 126, .flare = 0.3f, .knob = 20, .wrap = true}, {Bone, Dark})},
        {14, "Morning Star", BLUNT, 1.0f, Mace({.shaft = 600, .ball = 130, .spikes = 8, .spike = 75}, {Iron, DarkWood})},
        {15, "Twin Blade Staff", BLUNT, 1.1f, Polearm({.head = Head::TwinLeaf, .shaft = 520, .headLen = 190, .headW = 120}, {Steel, Purple})},
        {16, "Orb Staff", BLUNT, 1.0f, Staff(Orn::Orb, 130, {Cyan, Wood})},
        {17, "Revolver", GUN, 0.6f, Gun({.body = 260, .bodyH = 150, .barrel = 420, .barrelH = 64, .barrelY = 0.68f, .grip = 290, .gripW = 110, .gripTilt = 26, .gripX = 60, .drum = 95, .triggerGuard = true}, {Steel, DarkWood})},
        {18, "Kunai", DUAL_WIELD, 0.6f, Kunai(steelDark)},
        {19, "Sai", DUAL_WIELD, 0.7f, Sai({Steel, Red})},
        {20, "Claymore", TWO_HANDED_SWORD, 1.2f, Sword({.blade = 600, .baseW = 100, .topW = 90, .tipLen = 110, .guard = Hilt::Down, .guardW = 420, .guardH = 54, .gripLen = 190, .pommel = 40}, steelLeather)},
        {21, "Trident", BLUNT, 1.1f, Polearm({.head = Head::Trident, .shaft = 560, .headLen = 330, .headW = 330}, {Gold, Navy})},
        {22, "Tennis Racket", BLUNT, 0.9f, TennisRacket({Blue, White})},
        {23, "Hockey Stick", BLUNT, 1.0f, HockeyStick({Red, Dark})},
        {24, "Cricket Bat", BLUNT, 1.0f, CricketBat({Bone, Blue})},
        {25, "Kanabo", BLUNT, 1.1f, Club({.len = 880, .gripW = 56, .topW = 150, .flare = 0.32f, .studs = 9, .stud = 26}, {Gunmetal, Red})},
        {26, "War Fan", DUAL_WIELD, 0.8f, WarFan({Red, Gold})},
        {27, "Submachine Gun", GUN, 0.7f, Gun({.body = 380, .bodyH = 150, .barrel = 180, .barrelH = 54, .grip = 230, .gripW = 96, .gripTilt = 8, .gripX = 80, .stock = 200, .stockH = 110, .mag = 210, .magW = 70, .magX = 250, .triggerGuard = true}, {Gunmetal, Dark})},
        {28, "Rifle", GUN, 1.0f, Gun({.body = 240, .bodyH = 110, .barrel = 380, .barrelH = 48, .barrelY = 0.6f, .grip = 200, .gripW = 84, .gripTilt = 20, .gripX = 60, .stock = 260, .stockH = 140, .mag = 130, .magW = 60, .magX = 180, .scope = 240}, {Dark, Wood})},
        {29, "Candy Cane", BLUNT, 1.0f, CandyCane({White, Red})},
        {30, "Guitar", BLUNT, 1.1f, Guitar({Orange, Brown})},
        {31, "Umbrella", BLUNT, 1.0f, Umbrella({Purple, Dark})},
        {32, "Flamberge", TWO_HANDED_SWORD, 1.2f, Sword({.blade = 620, .baseW = 90, .topW = 80, .tipLen = 110, .waves = 5, .waveAmp = 18, .guard = Hilt::Up, .guardW = 300, .gripLen = 180, .pommel = 38}, steelGold)},
        {33, "Fang Sword", TWO_HANDED_SWORD, 1.1f, Sword({.blade = 580, .baseW = 180, .topW = 90, .tipLen = 140, .teeth = 4, .toothDepth = 40, .guard = Hilt::Wings, .guardW = 260, .gripLen = 160}, {Bone, DarkGreen})},
        {34, "Energy Blade", TWO_HANDED_SWORD, 1.0f, Sword({.blade = 600, .baseW = 90, .topW = 90, .tipLen = 45, .tip = Tip::Round, .guardW = 130, .guardH = 60, .gripLen = 230, .gripW = 64, .pommel = 0}, {Cyan, Gunmetal})},
        {35, "Bearded Axe", HUMMER, 1.0f, Axe({.shaft = 800, .headH = 280, .neck = 100, .reach = 230, .bulge = 30, .beard = 150}, {Iron, DarkWood})},
        {36, "Steel Fist", MONK, 0.9f, SteelFist({Iron, Dark})},
        {37, "Horn Bow", BOW, 0.9f, Bow({.height = 720, .bulge = 200, .limb = 60, .recurve = 110}, {Bone, Brown})},
        {38, "Squeaky Hammer", HUMMER, 1.0f, Hammer({.shaft = 640, .shaftW = 60, .headW = 440, .headH = 270, .round = 100, .bands = 70}, {Red, Yellow})},
        {39, "Foam Hand", MONK, 0.9f, FoamHand({Yellow, Blue})},
        {40, "Lollipop", BLUNT, 0.9f, Lollipop({Pink, White})},
        {41, "Ray Gun", GUN, 0.7f, RayGun({Teal, Yellow})},
        {42, "Water Blaster", GUN, 0.8f, WaterBlaster({Orange, Blue})},
        {43, "Cat Paw", MONK, 0.8f, CatPaw({Orange, Pink})},
        {44, "Zweihander", TWO_HANDED_SWORD, 1.3f, Sword({.blade = 600, .baseW = 84, .topW = 74, .tipLen = 100, .guardW = 360, .guardH = 44, .gripLen = 230, .gripW = 48, .pommel = 40, .hooks = 120}, steelLeather)},
        {45, "Lance", BLUNT, 1.2f, Lance({Steel, Red})},
        {46, "Flail", HUMMER, 1.0f, Flail({Iron, Leather})},
        {47, "Shuriken", DUAL_WIELD, 0.5f, Shuriken(steelDark)},
        {48, "Naginata", BLUNT, 1.2f, Polearm({.head = Head::Glaive, .shaft = 560, .shaftW = 48, .headLen = 340, .headW = 100}, {Steel, Crimson})},
        {49, "Recurve Bow", BOW, 1.0f, Bow({.height = 860, .bulge = 250, .limb = 54, .recurve = 80}, {DarkGreen, Bone})},
        {50, "Knuckle Duster", MONK, 0.7f, KnuckleDuster({Gold, Dark})},
        {51, "Sledgehammer", HUMMER, 1.1f, Hammer({.shaft = 760, .headW = 330, .headH = 170, .round = 10}, {Gunmetal, Wood})},
        {52, "Pickaxe", HUMMER, 1.0f, Pickaxe({Iron, Wood})},
        {53, "Halberd", BLUNT, 1.2f, Polearm({.head = Head::Halberd, .shaft = 520, .headLen = 240, .headW = 250}, steelWood)},
        {54, "Gladius", TWO_HANDED_SWORD, 0.9f, Sword({.blade = 500, .baseW = 110, .topW = 100, .tipLen = 110, .leaf = 22, .guard = Hilt::Disc, .guardW = 200, .guardH = 56, .gripLen = 170, .gripW = 58, .pommel = 56}, {Steel, Bronze})},
        {55, "Tonfa", DUAL_WIELD, 0.8f, Tonfa({DarkWood, Dark}), ST::NONE, true},
        {56, "Shotgun", GUN, 1.0f, Gun({.body = 200, .bodyH = 120, .barrel = 420, .barrelH = 80, .barrelY = 0.62f, .grip = 190, .gripW = 84, .gripTilt = 22, .gripX = 50, .stock = 260, .stockH = 130, .pump = 180, .triggerGuard = true}, {Gunmetal, Wood})},
        {57, "Flanged Mace", HUMMER, 1.0f, Mace({.shaft = 620, .shaftW = 56, .ball = 110, .spikes = 6, .spike = 50, .flanged = true}, {Steel, Leather})},
        {58, "Cutlass", TWO_HANDED_SWORD, 1.0f, CurvedSword({.blade = 560, .baseW = 100, .topW = 110, .tipLen = 130, .bend = 0.45f, .guard = Hilt::Bar, .guardW = 200, .guardH = 44, .gripLen = 180, .gripW = 50, .pommel = 30, .knuckleBow = true}, steelGold)},
        {59, "Anchor", HUMMER, 1.1f, Anchor({Gunmetal, Brown})},
        {60, "Blunderbuss", GUN, 0.9f, Gun({.body = 160, .bodyH = 100, .barrel = 420, .barrelH = 60, .barrelY = 0.55f, .flare = 50, .grip = 180, .gripW = 80, .gripTilt = 30, .gripX = 40, .stock = 280, .stockH = 120, .triggerGuard = true}, {Bronze, DarkWood})},
        {61, "Cleaver", DUAL_WIELD, 0.7f, Cleaver(steelDark), ST::NONE, true},
        {62, "Rolling Pin", BLUNT, 0.9f, RollingPin({Tan, DarkWood})},
        {63, "Giant Fork", BLUNT, 1.1f, Polearm({.head = Head::Fork, .shaft = 560, .shaftW = 50, .headLen = 330, .headW = 270}, {Steel, Blue})},
        {64, "Moon Staff", BLUNT, 1.0f, Staff(Orn::Moon, 190, {Yellow, Purple})},
        {65, "Star Wand", BLUNT, 0.9f, Staff(Orn::Star, 150, {Yellow, Pink})},
        {66, "Crystal Sword", TWO_HANDED_SWORD, 1.1f, Sword({.blade = 600, .baseW = 60, .topW = 210, .tipLen = 220, .guard = Hilt::Wings, .guardW = 240, .gripLen = 170, .pommel = 40}, {Cyan, Purple})},
        {67, "Wrench", HUMMER, 1.0f, Wrench({Steel, Red})},
        {68, "Shovel", HUMMER, 1.0f, Shovel({Iron, Wood})},
        {69, "Hand Saw", TWO_HANDED_SWORD, 1.0f, HandSaw({Steel, Red})},
        {70, "Gatling Gun", GUN, 1.0f, Gatling({Gunmetal, Yellow}), ST::GATLING_GUN},
        {71, "Flamethrower", GUN, 1.0f, Flamethrower({Gunmetal, Orange}), ST::FLAMETHROWER},
        {72, "Laser Gun", GUN, 1.0f, LaserGun({White, Cyan}), ST::LASER_GUN},
        {73, "Triple Bow", BOW, 1.0f, TripleBow({Gold, Green}), ST::BOW},
        {74, "Bazooka", GUN, 1.0f, Bazooka({DarkGreen, Dark}), ST::BAZOOKA},
        {75, "Tank", GUN, 1.0f, Tank({DarkGreen, Dark}), ST::TANK, false, true},
        {76, "Wrecking Crane", BLUNT, 1.0f, Crane({Yellow, Dark}), ST::CRANE, false, true},
        {77, "Power Suit", MONK, 1.0f, PowerSuit({Red, Cyan}), ST::POWER_SUITS, false, true},
        {78, "Frying Pan", HUMMER, 0.9f, FryingPan({Dark, Gunmetal})},
        {79, "Chainsaw", TWO_HANDED_SWORD, 1.0f, Chainsaw({Steel, Orange}), ST::CHAIN_SAW},
        {80, "Electric Critter", GUN, 1.0f, ElectricCritter({Cyan, Navy}), ST::PIKACHU, false, true},
        {81, "Rocket Fist", WT::ROCKET_PUNCH, 1.0f, RocketFist({Red, Orange}), ST::ROCKET_PUNCH},
        {82, "Potato Toy", MONK, 1.0f, PotatoToy({Tan, Brown}), ST::MR_POTATO_HEAD, false, true},
        {83, "Electric Scooter", BLUNT, 1.0f, Scooter({Teal, Dark}), ST::ELECTRIC_SCOOTER, false, true},
        {84, "Helicopter", GUN, 1.0f, Helicopter({Blue, Dark}), ST::HELICOPTER, false, true},
        {85, "Fighter Jet", GUN, 1.0f, FighterJet({Iron, Cyan}), ST::FIGHTER_PLANE, false, true},
        {86, "Dragon", GUN, 1.0f, Dragon({Green, Yellow}), ST::DRAGON, false, true},
        {87, "Quad Rocket Launcher", GUN, 1.0f, QuadRockets({DarkGreen, Red}), ST::QUADRUPLE_ROCKET_LAUNCHER},
        {88, "Car", BLUNT, 1.0f, Car({Red, Dark}), ST::CAR, false, true},
        {89, "Saw Launcher", GUN, 1.0f, SawLauncher({Steel, Orange}), ST::SAWTOOTH_LAUNCHER},
        {90, "Machine Gun", GUN, 1.0f, MachineGun({Gunmetal, DarkGreen}), ST::MACHINE_GUN},
        {91, "Spiked Club", BLUNT, 1.0f, Club({.len = 820, .gripW = 60, .topW = 140, .flare = 0.35f, .studs = 5, .stud = 65}, woodDark)},
        {92, "Crossbow", BOW, 0.9f, Crossbow({Iron, Wood})},
        {93, "Kama", DUAL_WIELD, 0.8f, Kama(steelWood), ST::NONE, true},
        {94, "Claw Gauntlet", MONK, 0.9f, ClawGauntlet({Steel, Dark})},
        {95, "Scythe", BLUNT, 1.2f, Polearm({.head = Head::Scythe, .shaft = 780, .shaftW = 48}, {Iron, DarkWood})},
        {96, "Saw Sword", TWO_HANDED_SWORD, 1.1f, Sword({.blade = 600, .baseW = 180, .topW = 160, .tipLen = 90, .tip = Tip::Flat, .teeth = 9, .toothDepth = 45, .teethOneSide = true, .guardW = 190, .guardH = 56, .gripLen = 180, .gripW = 54}, {Steel, Orange})},
        {97, "Compound Bow", BOW, 1.0f, CompoundBow({Dark, Red})},
        {98, "Slab Sword", TWO_HANDED_SWORD, 1.3f, Sword({.blade = 620, .baseW = 280, .topW = 260, .tipLen = 170, .tip = Tip::Flat, .guardW = 260, .guardH = 60, .gripLen = 180, .gripW = 56, .pommel = 34}, {Iron, DarkWood})},
    };
    // clang-format on
}

// The match lays every silhouette on the same draw area, so each model is scaled about its
// grip to fill the weapon box; the rows can then be drawn at whatever size was handy.
constexpr float kBoxW = 590.0f, kBoxH = 890.0f;

// The silhouettes traced on a few threads at once (tracing is most of the build); each one's log
// lines are kept apart and written in row order, so the log reads as if traced one by one.
struct TracedOutline {
    std::vector<engine::Vector2> outline;
    std::vector<engine::LogHold::Line> log;
};
// Result i belongs to shapes[i], whichever thread did the work. The input is only read, and each
// task writes to its own element of a vector sized beforehand, so the tasks need no lock; growing
// the vector inside the loop would break that.
std::vector<TracedOutline> TraceAll(const std::vector<std::vector<ShapeKit::Poly>>& shapes) {
    std::vector<TracedOutline> out(shapes.size());
    engine::ForEachOnThreads(shapes.size(), [&](size_t i) {
        // Made inside the task, one for each shape, so that the lines of shapes traced at the same
        // time do not mix.
        engine::LogHold hold;
        out[i].outline = SilhouetteTracer::Trace(shapes[i]);
        out[i].log = hold.Take();
    });
    return out;
}

// The steps depend on their order: models are fitted before they are traced, missing rows are
// filled once the outlines exist, and the collider pieces come last so that traced, bounding and
// borrowed outlines all get them. The result has kWeaponCount entries, each at the index of its
// number.
std::vector<WeaponShapeDef> Build() {
    std::vector<Row> rows = Rows();
    std::vector<WeaponShapeDef> table(kWeaponCount);
    std::vector<bool> seen(kWeaponCount, false);
    // Pointers into rows, which must not be resized from here on. kept[k], shapes[k] and traced[k]
    // speak of the same weapon, but refused rows are absent, so k can differ from the weapon
    // number.
    std::vector<Row*> kept;
    for (Row& r : rows) {
        // The range tests come first and keep seen from being read with a bad index. Of two rows
        // with the same number the first wins: a second row 12 is logged and dropped, and the
        // table keeps the earlier shape.
        if (r.no < 0 || r.no >= kWeaponCount || seen[r.no]) {
            engine::Log::Error("WeaponShapes: row number " + std::to_string(r.no) + " is out of range or repeated, left out");
            continue;
        }
        seen[r.no] = true;
        WeaponShapeDef& d = table[r.no];
        d.no = r.no;
        d.name = r.name;
        d.type = r.type;
        d.specialType = r.special;
        d.scale = r.scale;
        d.isReverseDualWield = r.reverse;
        d.isCreateWeaponOnly = r.createOnly;
        // Fitting changes the coordinates, so it has to happen before the points are gathered for
        // tracing; otherwise the outline would not match the parts that are drawn.
        d.parts = FitToBox(std::move(r.model), kBoxW, kBoxH, 0.5f, 2.0f).parts;
        kept.push_back(&r);
    }
    // Bare copies of the fitted points, without colour or depth. They outlive the tracing because
    // the bounds of a failed outline are taken from them below.
    std::vector<std::vector<ShapeKit::Poly>> shapes;
    for (const Row* r : kept) {
        std::vector<ShapeKit::Poly> polys;
        for (const auto& part : table[r->no].parts) polys.push_back(part.points);
        shapes.push_back(std::move(polys));
    }
    std::vector<TracedOutline> traced = TraceAll(shapes);
    for (size_t k = 0; k < kept.size(); ++k) {
        const Row& r = *kept[k];
        WeaponShapeDef& d = table[r.no];
        const std::vector<ShapeKit::Poly>& polys = shapes[k];
        // Released before this weapon's own error below, so the tracer's lines come ahead of it.
        engine::LogHold::Release(traced[k].log);
        d.outline = std::move(traced[k].outline);
        if (d.outline.size() < 3) {
            // Without a collider the weapon could never be drawn; its bounds are a rough stand-in.
            engine::Log::Error("WeaponShapes: no outline for weapon " + std::to_string(r.no) + ", using its bounds");
            // Starting from inverted infinite bounds lets the first point set both corners. Points
            // (-10, 0) and (30, 80) give lo (-10, 0) and hi (30, 80), and so a rectangle of just
            // that extent.
            engine::Vector2 lo{INFINITY, INFINITY}, hi{-INFINITY, -INFINITY};
            for (const auto& poly : polys)
                for (engine::Vector2 q : poly) {
                    lo = engine::Vector2::Min(lo, q);
                    hi = engine::Vector2::Max(hi, q);
                }
            // With no points at all lo.x is still infinite, and a fixed box at the origin is used
            // instead.
            d.outline = std::isfinite(lo.x) ? ShapeKit::Rect(lo.x, lo.y, hi.x, hi.y) : ShapeKit::Box({0, 0}, 100, 100);
        }
    }
    for (int no = 0; no < kWeaponCount; ++no) {
        if (seen[no]) continue;
        // A missing row would leave a weapon without a collider; it borrows weapon 0's look.
        engine::Log::Error("WeaponShapes: no row for weapon " + std::to_string(no) + ", using weapon 0's shape");
        // Copies everything, name, type and outline included, which is why this runs after the
        // tracing and why the number is set again on the next line. Row 0 has to exist for the
        // copy to have a shape.
        table[no] = table[0];
        table[no].no = no;
    }
    // Turns drawing units into the units of the weapon models: multiplying by this divides by
    // kWeaponModelScale. The outline itself stays in drawing units, like the parts.
    constexpr float kModelUnit = 1.0f / content::kWeaponModelScale;
    for (WeaponShapeDef& d : table) {
        d.colliderOutline.clear();
        for (engine::Vector2 p : d.outline) d.colliderOutline.push_back(p * kModelUnit);
        // Split from the scaled outline, not the drawn one, so that the pieces and colliderOutline
        // share their units.
        d.colliderPieces = engine::PolygonDecomposition::Decompose(d.colliderOutline);
    }
    return table;
}

}  // namespace

namespace {
// Carries the finished table from the helper thread to the first reader, with the log lines held
// back until then.
struct Traced {
    std::vector<WeaponShapeDef> table;
    std::vector<engine::LogHold::Line> log;
};
// The static starts the task on the first call, from whichever of the two functions below comes
// first, and later calls get the same future. The language makes this happen once even if threads
// race for it. get() empties a std::future, so this one may be read only once.
std::future<Traced>& Tracing() {
    // launch::async demands a thread of its own; with the default policy the work might wait until
    // get(), and preparing early would gain nothing. The future's destructor waits for the task,
    // so a program that ends early still lets the tracing finish.
    static std::future<Traced> traced = std::async(std::launch::async, [] {
        engine::LogHold hold;
        Traced t;
        t.table = Build();
        t.log = hold.Take();
        return t;
    });
    return traced;
}
}  // namespace

// Returns without waiting for the result. Calling it again, or not at all, changes only when the
// work is done.
void PrepareWeaponShapes() { Tracing(); }

// The first call blocks until the table is ready, threads arriving meanwhile wait for the same
// initialisation, and later calls just return the stored table. The single get() sits in the
// static's initialiser to keep it to one call.
const std::vector<WeaponShapeDef>& WeaponShapes() {
    static const std::vector<WeaponShapeDef> table = [] {
        Traced t = Tracing().get();
        engine::LogHold::Release(t.log);
        // A member of a local is not moved on return by itself, so without std::move the whole
        // table would be copied.
        return std::move(t.table);
    }();
    return table;
}
