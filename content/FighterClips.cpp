/*
 * Builds the fighters' animations in code, as key poses in degrees rather than loaded assets. A
 * pose starts from a weapon family's guard and has a few angles overridden; the clip builder sets
 * its feet on the floor and writes it out as keys. The clips are then gathered into one controller
 * per weapon and one per creature, all on a single shared human skeleton. PrepareAll starts that
 * work early, RegisterAll publishes the results in Resources under their names, and the lookups at
 * the end register first, so they can be called at any time after launch.
 */
#include "content/FighterClips.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/EarlyWork.h"
#include "engine/Resources.h"
#include "engine/animation/HandIK.h"

using engine::AnimationClip;
using engine::AnimatorController;
using engine::ClipChannel;
using engine::Skeleton;
using engine::Vector2;

namespace content::FighterClips {
namespace {

// ------------------------------------------------------------------ key poses
//
// Angles in degrees added to the rest pose (limbs hanging, body upright), counter-clockwise
// with the puppet facing +x: an arm at +90 points forward, at 180 straight up; a positive
// elbow bends the forearm forwards; a knee bends with a negative shin angle. The blade held in
// the right hand points along the sum of the angles from the hips to the hand.

struct P {
    // Indexed by the bone constants. A bone that no pose mentions stays at 0, which is its rest
    // angle.
    std::array<float, BoneCount> a{};
    Vector2 root;
    bool grounded = true;  // feet put back on the floor (hips lowered as the knees bend)
};

using Set = std::initializer_list<std::pair<int, float>>;

// Derives a pose from another: angles not in the set are inherited, but root and grounded are not.
// Leaving them out puts the pose back at zero offset and on the floor, so a pose derived from an
// airborne one must pass its root offset and false again, as the jumps and the fliers do.
P With(P p, Set set, Vector2 root = {}, bool grounded = true) {
    for (auto [bone, value] : set) p.a[static_cast<size_t>(bone)] = value;
    p.root = root;
    p.grounded = grounded;
    return p;
}

// Bones are added in the order of the bone constants, because poses, keys and solved frames
// address them by index while parents are given by name. Standing straight, the hips at 0.6 less a
// thigh of 0.28, a shin of 0.26 and a sole 0.06 below the ankle give 0, so the rest pose already
// stands on the floor.
std::shared_ptr<Skeleton> MakeHumanSkeleton() {
    auto s = std::make_shared<Skeleton>();
    s->name = "Human";
    s->Add("Hips", "", {0.0f, 0.6f});
    s->Add("Torso", "Hips", {0.0f, 0.0f});
    s->Add("Head", "Torso", {0.02f, 0.5f});
    s->Add("UpperArmR", "Torso", {0.0f, 0.43f}, 0.0f, -0.3f);
    s->Add("LowerArmR", "UpperArmR", {0.0f, -0.27f}, 0.0f, -0.3f);
    s->Add("HandR", "LowerArmR", {0.0f, -0.25f}, 0.0f, -0.3f);
    s->Add("UpperArmL", "Torso", {0.0f, 0.43f}, 0.0f, 0.3f);
    s->Add("LowerArmL", "UpperArmL", {0.0f, -0.27f}, 0.0f, 0.3f);
    s->Add("HandL", "LowerArmL", {0.0f, -0.25f}, 0.0f, 0.3f);
    s->Add("ThighR", "Hips", {0.02f, 0.0f}, 0.0f, -0.15f);
    s->Add("ShinR", "ThighR", {0.0f, -0.28f}, 0.0f, -0.15f);
    s->Add("FootR", "ShinR", {0.0f, -0.26f}, 0.0f, -0.15f);
    s->Add("ThighL", "Hips", {-0.02f, 0.0f}, 0.0f, 0.15f);
    s->Add("ShinL", "ThighL", {0.0f, -0.28f}, 0.0f, 0.15f);
    s->Add("FootL", "ShinL", {0.0f, -0.26f}, 0.0f, 0.15f);
    return s;
}

// Sole points of a foot in its frame (heel and toe), for grounding.
constexpr Vector2 kHeel{-0.07f, -0.06f}, kToe{0.17f, -0.06f};

// Feet level with the floor, the head kept near upright, and the lowest sole on y = 0.
void Settle(const Skeleton& skeleton, P& p) {
    // Cancelling the angles above each foot makes its total 0, which is level. In Stance the right
    // foot gets -(0 + 18 - 14) = -4. Any foot angle written in a grounded pose is therefore
    // overwritten; only airborne poses keep theirs.
    if (p.grounded) {
        p.a[FootR] = -(p.a[Hips] + p.a[ThighR] + p.a[ShinR]);
        p.a[FootL] = -(p.a[Hips] + p.a[ThighL] + p.a[ShinL]);
    }
    // The pose is solved without p.root, so the sole heights below are those of a body whose hips
    // sit at their rest height.
    engine::Pose pose;
    pose.Reset(skeleton.size());
    for (int i = 0; i < BoneCount && i < skeleton.size(); ++i) pose.angles[static_cast<size_t>(i)] = p.a[static_cast<size_t>(i)];
    std::vector<engine::BoneFrame> frames;
    engine::SolvePose(skeleton, pose, frames);
    if (!p.grounded || skeleton.size() <= FootL) return;
    // Both heel and toe of both feet are tested, so whichever leg reaches lowest carries the body
    // and the other foot may hang in the air, as it does in a run.
    float low = 1e9f;
    for (int foot : {FootR, FootL})
        for (Vector2 q : {kHeel, kToe}) low = std::min(low, frames[static_cast<size_t>(foot)].Apply(q).y);
    // Stance shows the effect: the right leg reaches 0.28 cos 18 + 0.26 cos 4 + 0.06, about 0.586,
    // below hips at 0.6. That leaves low near 0.014, and the root drops by as much. Bending the
    // knees further thus lowers the hips with no root offset written by hand.
    p.root.y -= low;
}

// Collects keys into one clip through chained calls. It keeps a plain pointer to the skeleton,
// which must outlive the chain.
struct ClipMaker {
    std::shared_ptr<AnimationClip> clip;
    const Skeleton* skeleton;

    ClipMaker(const Skeleton& s, std::string name, float length, bool loop, bool freeLeft = false)
        : clip(std::make_shared<AnimationClip>()), skeleton(&s) {
        clip->name = std::move(name);
        clip->length = length;
        clip->loop = loop;
        // A clip with this flag set plays the left arm as keyed. Without it the left hand is
        // brought to the grip in the right hand, as HandPath does, so the left arm's keyed angles
        // do not decide where that hand ends up.
        clip->freeLeftHand = freeLeft;
    }
    // Adds a whole pose at time t. The pose comes by value because Settle changes it: the caller's
    // pose keeps its own root and foot angles and can be reused for other keys, grounded or not.
    ClipMaker& K(float t, P p) {
        Settle(*skeleton, p);
        // Every bone is keyed each time, even those that do not move, so no track is left without
        // a value that an earlier pose had changed.
        for (int b = 0; b < BoneCount; ++b) clip->AddKey(ClipChannel::BoneAngle, b, t, p.a[static_cast<size_t>(b)]);
        clip->AddKey(ClipChannel::RootX, -1, t, p.root.x);
        clip->AddKey(ClipChannel::RootY, -1, t, p.root.y);
        return *this;
    }
    // A bone whose keys run straight (spins).
    ClipMaker& Straight(int bone) {
        // Acts on the tracks that exist at this moment, so it has to be called after the keys of
        // that bone have been added.
        for (auto& tr : clip->tracks)
            if (tr.channel == ClipChannel::BoneAngle && tr.bone == bone) tr.eased = false;
        return *this;
    }
    std::shared_ptr<const AnimationClip> Done() { return clip; }
};

// ------------------------------------------------------------------ stances

// Feet apart, knees soft, the torso a little forward.
P Stance() {
    return With(P{}, {{Torso, -4}, {Head, 4}, {ThighR, 18}, {ShinR, -14}, {ThighL, -14}, {ShinL, -16}});
}

// The unarmed counterpart of a guard. The unarmed idle starts and ends here, and Disarm finishes
// here, so the two join without a jump.
P Relaxed() { return With(Stance(), {{UpperArmR, 8}, {LowerArmR, 18}, {UpperArmL, -6}, {LowerArmL, 20}}); }

// Weapon kinds by how they are held and swung. Several controllers may share one, and creatures
// borrow them too.
enum class Family { Sword, Dual, Blunt, Gun, Bow, Monk, Punch };

// The ready pose that idles and attacks start from and return to. It is built on Stance, so the
// torso's -4 counts in the direction of whatever the hand holds.
P Guard(Family f) {
    P p = Stance();
    switch (f) {
        case Family::Sword:
        case Family::Monk:
            // The angles from torso to hand add up to -4 + 35 + 55 - 25 = 61, so the blade slants
            // up and forward.
            return With(p, {{UpperArmR, 35}, {LowerArmR, 55}, {HandR, -25}, {UpperArmL, 30}, {LowerArmL, 60}});
        case Family::Dual:
            // The left wrist is turned as well, because this hand carries a blade of its own: -4 +
            // 15 + 85 - 50 = 46 degrees.
            return With(p, {{UpperArmR, 40}, {LowerArmR, 50}, {HandR, -30}, {UpperArmL, 15}, {LowerArmL, 85}, {HandL, -50}});
        case Family::Blunt:  // resting on the shoulder
            return With(p, {{UpperArmR, 18}, {LowerArmR, 125}, {HandR, -55}, {UpperArmL, 25}, {LowerArmL, 90}});
        case Family::Gun:
        case Family::Bow:
            // The wrist's -86 undoes the rest of the arm: -4 + 82 + 8 - 86 = 0, so the weapon
            // points level. Changing one of these angles calls for a matching change in the wrist.
            return With(p, {{UpperArmR, 82}, {LowerArmR, 8}, {HandR, -86}, {UpperArmL, 70}, {LowerArmL, 30}});
        case Family::Punch:
            return With(p, {{UpperArmR, 55}, {LowerArmR, 85}, {HandR, -90}, {UpperArmL, 45}, {LowerArmL, 95}, {HandL, -60}});
    }
    return p;
}

// ------------------------------------------------------------------ clips

using ClipPtr = std::shared_ptr<const AnimationClip>;

// Breathing is made by the legs: the deeper knee bend of the middle pose lets Settle sink the
// hips, and the last key repeats the first so the loop closes.
ClipPtr Idle(const Skeleton& s, Family f) {
    const P g = Guard(f);
    P breathe = With(g, {{Torso, -7}, {ThighR, 22}, {ShinR, -22}, {ThighL, -10}, {ShinL, -24}});
    // The two arm changes cancel, so the blade turns only with the torso, from 61 to 58 degrees
    // for a sword.
    breathe.a[UpperArmR] += 3;
    breathe.a[LowerArmR] -= 3;
    return ClipMaker(s, "Idle", 1.4f, true).K(0, g).K(0.7f, breathe).K(1.4f, g).Done();
}

// One cycle is two steps of 0.25 s. The keys of the second step are those of the first with the
// legs exchanged, and the fifth key equals the first so the loop has no seam.
ClipPtr Run(const Skeleton& s, P arms, const std::string& name, bool swingArms) {
    // The arms pose gives everything but torso, head and legs. At the passing keys one shin folds
    // to -85, which lifts that foot clear while the other one is put on the floor.
    auto step = [&](float thighR, float shinR, float thighL, float shinL, float armSwing) {
        P p = With(arms, {{Torso, -14}, {Head, 10}, {ThighR, thighR}, {ShinR, shinR}, {ThighL, thighL}, {ShinL, shinL}});
        if (swingArms) {
            // Each arm swings against the leg on its own side: with the right thigh at 38 the
            // right arm is at -35. Runs with a drawn weapon skip this and keep the guard's arms.
            p.a[UpperArmR] = -armSwing;
            p.a[UpperArmL] = armSwing;
        }
        return p;
    };
    return ClipMaker(s, name, 0.5f, true)
        .K(0.0f, step(38, -12, -32, -40, 35))
        .K(0.125f, step(5, -85, 5, -20, 0))
        .K(0.25f, step(-32, -40, 38, -12, -35))
        .K(0.375f, step(5, -20, 5, -85, 0))
        .K(0.5f, step(38, -12, -32, -40, 35))
        .Done();
}

// A swing: wind-up, strike, follow-through, back to guard, at the given times.
struct Swing {
    // Times are seconds from the start of the clip and must rise: windUp + 0.05 before strike,
    // strike before follow, follow before length. The swings are filled by position, so the order
    // of the fields matters.
    float length;
    float windUp, strike, follow;
    P windPose, strikePose, followPose;
};

// The wind-up pose is keyed twice, 0.05 s apart, to hold it for a moment before the blow. Starting
// and ending in guard lets the clip run on into Idle, whose first key is the same pose.
ClipPtr SwingClip(const Skeleton& s, const std::string& name, const P& guard, const Swing& w, bool freeLeft) {
    return ClipMaker(s, name, w.length, false, freeLeft)
        .K(0, guard)
        .K(w.windUp, w.windPose)
        .K(w.windUp + 0.05f, w.windPose)
        .K(w.strike, w.strikePose)
        .K(w.follow, w.followPose)
        .K(w.length, guard)
        .Done();
}

// Legs of a step into a strike.
P Lunge(P p, float reach) {
    // Writes both legs and the root over whatever p holds and puts the pose back on the floor, so
    // it goes outermost, around a With that sets the torso and arms. The reach moves the body
    // forward from its place.
    return With(p, {{ThighR, 38}, {ShinR, -8}, {ThighL, -30}, {ShinL, -14}}, {reach, 0});
}

// Joints are keyed, not blade paths, so check a change by adding torso, arm and wrist. The chop
// goes from 12 + 175 + 25 + 10 = 222, hanging behind the back, to -24 + 40 - 40 = -24, just below
// level in front. The thrust stays at 0 in both strike and follow-through while the root moves
// from -0.06 to 0.2, so the point travels along the blade.
std::vector<ClipPtr> SwordAttacks(const Skeleton& s, Family f) {
    const P g = Guard(f);
    std::vector<ClipPtr> out;
    // 1: overhead chop.
    out.push_back(SwingClip(s, "Attack1", g,
                            {0.62f, 0.16f, 0.31f, 0.45f,
                             With(g, {{Torso, 12}, {Head, -6}, {UpperArmR, 175}, {LowerArmR, 25}, {HandR, 10}}),
                             Lunge(With(g, {{Torso, -24}, {UpperArmR, 40}, {LowerArmR, 0}, {HandR, -40}}), 0.1f),
                             Lunge(With(g, {{Torso, -20}, {UpperArmR, 15}, {LowerArmR, 10}, {HandR, -50}}), 0.1f)},
                            false));
    // 2: side swipe, from behind the back to the front.
    out.push_back(SwingClip(s, "Attack2", g,
                            {0.58f, 0.15f, 0.28f, 0.42f,
                             With(g, {{Torso, 10}, {UpperArmR, -25}, {LowerArmR, 60}, {HandR, 110}}),
                             Lunge(With(g, {{Torso, -16}, {UpperArmR, 100}, {LowerArmR, 0}, {HandR, -95}}), 0.08f),
                             Lunge(With(g, {{Torso, -12}, {UpperArmR, 140}, {LowerArmR, 10}, {HandR, -110}}), 0.08f)},
                            false));
    // 3: thrust.
    out.push_back(SwingClip(s, "Attack3", g,
                            {0.55f, 0.14f, 0.24f, 0.4f,
                             With(g, {{Torso, 6}, {UpperArmR, -25}, {LowerArmR, 115}, {HandR, -80}}, {-0.06f, 0}),
                             Lunge(With(g, {{Torso, -14}, {UpperArmR, 82}, {LowerArmR, 4}, {HandR, -72}}), 0.2f),
                             Lunge(With(g, {{Torso, -14}, {UpperArmR, 84}, {LowerArmR, 4}, {HandR, -74}}), 0.2f)},
                            false));
    // 4: rising cut from a crouch.
    out.push_back(SwingClip(s, "Attack4", g,
                            {0.6f, 0.16f, 0.29f, 0.44f,
                             With(g, {{Torso, -22}, {UpperArmR, 5}, {LowerArmR, 10}, {HandR, -140}, {ThighR, 55}, {ShinR, -75},
                                      {ThighL, -5}, {ShinL, -70}}),
                             With(g, {{Torso, 12}, {Head, -4}, {UpperArmR, 165}, {LowerArmR, 15}, {HandR, -60}}, {0.06f, 0}),
                             With(g, {{Torso, 14}, {UpperArmR, 175}, {LowerArmR, 20}, {HandR, -40}}, {0.06f, 0})},
                            false));
    // 5: diagonal chop from high in front.
    out.push_back(SwingClip(s, "Attack5", g,
                            {0.58f, 0.15f, 0.27f, 0.42f,
                             With(g, {{Torso, 8}, {UpperArmR, 140}, {LowerArmR, 45}, {HandR, -5}}),
                             Lunge(With(g, {{Torso, -22}, {UpperArmR, 25}, {LowerArmR, 30}, {HandR, -65}}), 0.12f),
                             Lunge(With(g, {{Torso, -18}, {UpperArmR, -10}, {LowerArmR, 40}, {HandR, -75}}), 0.12f)},
                            false));
    // 6: low sweep at the knees.
    out.push_back(SwingClip(s, "Attack6", g,
                            {0.6f, 0.16f, 0.3f, 0.44f,
                             With(g, {{Torso, -8}, {UpperArmR, -40}, {LowerArmR, 20}, {HandR, -60}, {ThighR, 45}, {ShinR, -70}}),
                             Lunge(With(g, {{Torso, -34}, {UpperArmR, 70}, {LowerArmR, 0}, {HandR, -115}, {ThighR, 60}, {ShinR, -60}}),
                                   0.14f),
                             Lunge(With(g, {{Torso, -30}, {UpperArmR, 105}, {LowerArmR, 5}, {HandR, -125}, {ThighR, 60}, {ShinR, -60}}),
                                   0.14f)},
                            false));
    return out;
}

// Two mirrored cuts, the first led by the right hand and the second by the left, with the other
// arm following on. The left hand is free in both, or it would be drawn to the right hand's grip.
std::vector<ClipPtr> DualAttacks(const Skeleton& s) {
    const P g = Guard(Family::Dual);
    return {
        SwingClip(s, "Attack1", g,
                  {0.5f, 0.13f, 0.25f, 0.37f,
                   With(g, {{Torso, 10}, {UpperArmR, 170}, {LowerArmR, 30}, {HandR, 10}, {UpperArmL, -20}, {LowerArmL, 80}}),
                   Lunge(With(g, {{Torso, -20}, {UpperArmR, 35}, {LowerArmR, 5}, {HandR, -45}, {UpperArmL, 60}, {LowerArmL, 60}}), 0.1f),
                   Lunge(With(g, {{Torso, -16}, {UpperArmR, 10}, {LowerArmR, 15}, {HandR, -50}, {UpperArmL, 140}, {LowerArmL, 30}}),
                         0.1f)},
                  true),
        SwingClip(s, "Attack2", g,
                  {0.5f, 0.13f, 0.25f, 0.37f,
                   With(g, {{Torso, 10}, {UpperArmL, 175}, {LowerArmL, 25}, {HandL, 10}, {UpperArmR, -20}, {LowerArmR, 80}}),
                   Lunge(With(g, {{Torso, -20}, {UpperArmL, 35}, {LowerArmL, 5}, {HandL, -45}, {UpperArmR, 80}, {LowerArmR, 40}}), 0.1f),
                   Lunge(With(g, {{Torso, -16}, {UpperArmL, 10}, {LowerArmL, 15}, {HandL, -50}, {UpperArmR, 120}, {LowerArmR, 20}}),
                         0.1f)},
                  true),
    };
}

// Slower than the sword's attacks, with the wind-up reached at 0.22 s or later. In the smash the
// follow-through differs from the strike by a few degrees only, which makes the weapon stop dead
// instead of sweeping on.
std::vector<ClipPtr> BluntAttacks(const Skeleton& s) {
    const P g = Guard(Family::Blunt);
    return {
        // A heavy overhead smash: a long wind-up and a hard stop.
        SwingClip(s, "Attack1", g,
                  {0.78f, 0.24f, 0.38f, 0.56f,
                   With(g, {{Torso, 16}, {Head, -8}, {UpperArmR, 170}, {LowerArmR, 40}, {HandR, 20}}, {-0.05f, 0}),
                   Lunge(With(g, {{Torso, -30}, {UpperArmR, 45}, {LowerArmR, 0}, {HandR, -60}, {ShinL, -30}}), 0.12f),
                   Lunge(With(g, {{Torso, -30}, {UpperArmR, 40}, {LowerArmR, 0}, {HandR, -62}, {ShinL, -30}}), 0.12f)},
                  false),
        // A wide swing from low behind to high in front.
        SwingClip(s, "Attack2", g,
                  {0.72f, 0.22f, 0.36f, 0.52f,
                   With(g, {{Torso, 12}, {UpperArmR, -45}, {LowerArmR, 30}, {HandR, 150}}),
                   Lunge(With(g, {{Torso, -18}, {UpperArmR, 95}, {LowerArmR, 0}, {HandR, -90}}), 0.1f),
                   Lunge(With(g, {{Torso, -6}, {UpperArmR, 160}, {LowerArmR, 10}, {HandR, -80}}), 0.1f)},
                  false),
    };
}

// The single plain attack of the kinds that do not swing: bow, punch, and the gun as the remaining
// case.
ClipPtr GunAttack(const Skeleton& s, Family f) {
    const P g = Guard(f);
    if (f == Family::Bow) {
        // The right arm keeps the bow out front while the left forearm folds to 125 to pull. The
        // draw is held from 0.22 to 0.3 s and let go within 0.04 s.
        const P draw = With(g, {{Torso, 4}, {UpperArmL, 70}, {LowerArmL, 125}, {HandL, -20}}, {-0.03f, 0});
        const P loose = With(g, {{Torso, 6}, {UpperArmL, 40}, {LowerArmL, 100}, {UpperArmR, 88}}, {-0.05f, 0});
        return ClipMaker(s, "Attack1", 0.6f, false, true).K(0, g).K(0.22f, draw).K(0.3f, draw).K(0.34f, loose).K(0.6f, g).Done();
    }
    if (f == Family::Punch) {
        // The fist is drawn back by 0.04, then driven out with a lunge of 0.16 in 0.08 s and held
        // until 0.3 s so that the blow can be seen.
        const P pull = With(g, {{Torso, 6}, {UpperArmR, 20}, {LowerArmR, 120}, {HandR, -100}}, {-0.04f, 0});
        const P hit = Lunge(With(g, {{Torso, -18}, {UpperArmR, 88}, {LowerArmR, 0}, {HandR, -88}}), 0.16f);
        return ClipMaker(s, "Attack1", 0.45f, false, true).K(0, g).K(0.12f, pull).K(0.2f, hit).K(0.3f, hit).K(0.45f, g).Done();
    }
    // A shot: the arm kicks up and the body rocks back, the wrist keeping the gun level, since
    // the shots fly where the muzzle points.
    const P kick = With(g, {{Torso, 4}, {Head, 0}, {UpperArmR, 90}, {LowerArmR, 12}, {HandR, -102}}, {-0.05f, 0});
    // In the kick the angles add up to 4 + 90 + 12 - 102 = 4 against 0 in guard, so the muzzle
    // rises by only 4 degrees. The kick peaks at 0.05 s and the rest of the clip is recovery.
    return ClipMaker(s, "Attack1", 0.32f, false).K(0, g).K(0.05f, kick).K(0.32f, g).Done();
}

// Attack numbers shared by every kind: jump attack, spin, throw and special.
std::vector<ClipPtr> SharedAttacks(const Skeleton& s, const P& g) {
    std::vector<ClipPtr> out;
    // Airborne, so the 20 degree foot angles stay and the root's 0.25 is the real lift of the hips
    // above their rest height. The poses made from it repeat false to stay in the air.
    const P tuck = With(g, {{ThighR, 75}, {ShinR, -110}, {ThighL, 55}, {ShinL, -100}, {FootR, 20}, {FootL, 20}}, {0, 0.25f}, false);
    out.push_back(ClipMaker(s, "Attack8", 0.7f, false)
                      .K(0, g)
                      .K(0.1f, With(g, {{ThighR, 45}, {ShinR, -70}, {ThighL, 25}, {ShinL, -70}, {Torso, -15}}))
                      .K(0.26f, With(tuck, {{Torso, 14}, {UpperArmR, 175}, {LowerArmR, 25}, {HandR, 15}}, {0, 0.3f}, false))
                      .K(0.42f, With(tuck, {{Torso, -28}, {UpperArmR, 35}, {LowerArmR, 0}, {HandR, -55}}, {0.1f, 0.15f}, false))
                      .K(0.56f, Lunge(With(g, {{Torso, -24}, {UpperArmR, 20}, {HandR, -55}}), 0.12f))
                      .K(0.7f, g)
                      .Done());
    // Spin: a forward somersault with the blade held out.
    P spin = With(tuck, {{UpperArmR, 110}, {LowerArmR, 0}, {HandR, -40}}, {0, 0.45f}, false);
    // Kept as a named object because the turning keys come from a loop.
    ClipMaker spinClip(s, "Attack9", 0.8f, false);
    spinClip.K(0, g).K(0.1f, With(g, {{ThighR, 45}, {ShinR, -70}, {ThighL, 25}, {ShinL, -70}}));
    // Four quarter turns, 0.12 s apart: the hips reach -90 at 0.22 s, -180 at 0.34, -270 at 0.46
    // and -360 at 0.58. Negative is clockwise, which is forwards for a puppet facing +x.
    for (int i = 1; i <= 4; ++i) {
        P q = spin;
        q.a[Hips] = -90.0f * i;
        spinClip.K(0.1f + 0.12f * i, q);
    }
    // The landing keys hold the hips at -360, which looks the same as 0. Writing 0 here would make
    // the body unwind a whole turn backwards before it stands.
    spinClip.K(0.68f, With(g, {{Hips, -360}, {ThighR, 40}, {ShinR, -60}}));
    spinClip.K(0.8f, With(g, {{Hips, -360}}));
    // Eased keys would slow the turn at every quarter. Straight keys keep it at 90 degrees per
    // 0.12 s, and the call comes after the last key so the whole hips track is there.
    out.push_back(spinClip.Straight(Hips).Done());
    // Throw: the sword leaves the hand at 0.26 s.
    out.push_back(ClipMaker(s, "Attack10", 0.455f, false, true)
                      .K(0, g)
                      .K(0.15f, With(g, {{Torso, 14}, {UpperArmR, 172}, {LowerArmR, 40}, {HandR, 30}, {UpperArmL, 80}, {LowerArmL, 10}}))
                      .K(0.26f, Lunge(With(g, {{Torso, -22}, {UpperArmR, 75}, {LowerArmR, 0}, {HandR, -60}, {UpperArmL, -20}, {LowerArmL, 30}}),
                                      0.08f))
                      .K(0.36f, Lunge(With(g, {{Torso, -20}, {UpperArmR, 25}, {LowerArmR, 10}, {HandR, -60}, {UpperArmL, -30}}), 0.08f))
                      .K(0.455f, g)
                      .Done());
    // Special: a charge with both hands out front, held while the beam runs.
    const P charge = With(g, {{Torso, -10}, {UpperArmR, 88}, {LowerArmR, 0}, {HandR, -90}, {UpperArmL, 88}, {LowerArmL, 0}, {HandL, -90},
                              {ThighR, 40}, {ShinR, -40}, {ThighL, -35}, {ShinL, -25}});
    const P wind = With(g, {{Torso, 12}, {UpperArmR, 20}, {LowerArmR, 120}, {UpperArmL, 20}, {LowerArmL, 120}, {ThighR, 45},
                            {ShinR, -70}, {ThighL, -20}, {ShinL, -60}}, {-0.05f, 0});
    // The repeated poses are holds: wind from 0.35 to 0.6 s and charge from 0.75 to 2.0 s, which
    // gives the beam 1.25 s with the hands still.
    out.push_back(ClipMaker(s, "Attack11", 2.3f, false, true).K(0, g).K(0.35f, wind).K(0.6f, wind).K(0.75f, charge).K(2.0f, charge).K(2.3f, g).Done());
    return out;
}

// Reactions, moves and dances shared by every human controller.
void AddCommon(AnimatorController& c, const Skeleton& s, Family f) {
    // Armed states are built on the family's guard and unarmed ones on the relaxed pose, so this
    // one function serves every weapon.
    const P g = Guard(f);
    const P relaxed = Relaxed();
    c.Set("Idle", Idle(s, f));
    c.Set("Run", Run(s, g, "Run", false));
    c.Set("UnarmedIdle", ClipMaker(s, "UnarmedIdle", 1.6f, true)
                             .K(0, relaxed)
                             .K(0.8f, With(relaxed, {{Torso, -6}, {UpperArmR, 12}, {UpperArmL, -2}, {ThighR, 22}, {ShinR, -22},
                                                     {ThighL, -10}, {ShinL, -24}}))
                             .K(1.6f, relaxed)
                             .Done());
    c.Set("UnarmedRun", Run(s, relaxed, "UnarmedRun", true));
    const P overShoulder = With(relaxed, {{UpperArmR, 170}, {LowerArmR, 70}, {HandR, 0}});
    // The last argument of Set names the state that comes next. Arm ends in guard, where Idle
    // begins, and Disarm ends relaxed, where UnarmedIdle begins, so neither change shows a jump.
    c.Set("Arm", ClipMaker(s, "Arm", 0.5f, false, true).K(0, relaxed).K(0.16f, overShoulder).K(0.32f, With(g, {{UpperArmR, 70}, {HandR, -40}})).K(0.5f, g).Done(), "Idle");
    c.Set("Disarm", ClipMaker(s, "Disarm", 0.5f, false, true).K(0, g).K(0.22f, overShoulder).K(0.5f, relaxed).Done(), "UnarmedIdle");

    const P crouch = With(g, {{Torso, -14}, {ThighR, 50}, {ShinR, -85}, {ThighL, 30}, {ShinL, -85}});
    const P air = With(g, {{Torso, 4}, {ThighR, 60}, {ShinR, -100}, {ThighL, 30}, {ShinL, -70}, {FootR, 10}, {FootL, 20}}, {0, 0.22f}, false);
    // Grounded crouch, airborne tuck, then legs stretching down for the landing. The root's height
    // of 0.22 and then 0.1 is only the clip's own lift. No next state is named here.
    c.Set("Jump", ClipMaker(s, "Jump", 0.6f, false).K(0, g).K(0.08f, crouch).K(0.22f, air).K(0.45f, With(air, {{ThighR, 15}, {ShinR, -25}, {ThighL, -5}, {ShinL, -30}}, {0, 0.1f}, false)).K(0.6f, g).Done());

    const P flung = With(g, {{Torso, 30}, {Head, 20}, {UpperArmR, 150}, {LowerArmR, 25}, {HandR, 10}, {UpperArmL, 160}, {LowerArmL, 20},
                             {ThighR, -12}, {ShinR, -10}, {ThighL, 30}, {ShinL, -30}}, {-0.12f, 0});
    // The flung pose comes on in 0.07 s and is held until 0.2 s, so the impact reads as sudden and
    // the recovery as slow.
    c.Set("Knockback", ClipMaker(s, "Knockback", 0.45f, false, true).K(0, g).K(0.07f, flung).K(0.2f, flung).K(0.45f, g).Done(), "Idle");
    const P flinch = With(g, {{Torso, 16}, {Head, 14}, {UpperArmR, 70}, {UpperArmL, 90}, {LowerArmL, 80}}, {-0.04f, 0});
    c.Set("GetHit", ClipMaker(s, "GetHit", 0.3f, false, true).K(0, g).K(0.06f, flinch).K(0.3f, g).Done(), "Idle");

    const P fall1 = With(relaxed, {{Hips, 20}, {Torso, 10}, {Head, 15}, {UpperArmR, 170}, {LowerArmR, 20}, {UpperArmL, 140}, {LowerArmL, 40},
                                   {ThighR, 40}, {ShinR, -60}, {ThighL, -20}, {ShinL, -30}}, {0, 0}, false);
    const P fall2 = With(fall1, {{Hips, 40}, {UpperArmR, 130}, {UpperArmL, 175}, {ThighR, -10}, {ShinR, -20}, {ThighL, 50}, {ShinL, -80}}, {0, 0}, false);
    // Two airborne poses alternate, tilting the hips between 20 and 40 degrees while arms and legs
    // trade places; the body does not turn over. The clip ends in the second of them, not in
    // guard, and names no next state.
    c.Set("DiveRoll", ClipMaker(s, "DiveRoll", 0.9f, false, true).K(0, g).K(0.2f, fall1).K(0.45f, fall2).K(0.7f, fall1).K(0.9f, fall2).Done());

    const P kneel = With(relaxed, {{Torso, -28}, {Head, -10}, {UpperArmR, 150}, {LowerArmR, 135}, {UpperArmL, 140}, {LowerArmL, 140},
                                   {ThighR, 85}, {ShinR, -90}, {ThighL, -10}, {ShinL, -120}});
    // Kneeling comes from the leg angles alone. The right leg reaches about 0.343 below the hips,
    // so Settle puts them at that height and the left knee ends about 0.07 above the floor. Settle
    // looks at soles and not knees, so folding the legs further needs a check that no knee goes
    // under.
    c.Set("Injure", ClipMaker(s, "Injure", 1.2f, true, true).K(0, kneel).K(0.6f, With(kneel, {{Torso, -22}, {Head, -4}})).K(1.2f, kneel).Done());

    // Dances, looping until something else plays.
    const P up = With(relaxed, {{UpperArmR, 160}, {LowerArmR, 20}, {UpperArmL, 165}, {LowerArmL, 20}});
    // The side keys are airborne with a lift of 0.05 and the keys between them grounded, which
    // makes a small hop on every beat.
    c.Set("Dance1", ClipMaker(s, "Dance1", 0.8f, true, true)
                        .K(0, up)
                        .K(0.2f, With(up, {{LowerArmR, -30}, {LowerArmL, 40}, {Torso, 6}}, {0, 0.05f}, false))
                        .K(0.4f, up)
                        .K(0.6f, With(up, {{LowerArmR, 40}, {LowerArmL, -30}, {Torso, -6}}, {0, 0.05f}, false))
                        .K(0.8f, up)
                        .Done());
    const P bent = With(relaxed, {{UpperArmR, 30}, {LowerArmR, 95}, {UpperArmL, 30}, {LowerArmL, 95}});
    c.Set("Dance2", ClipMaker(s, "Dance2", 0.9f, true, true)
                        .K(0, With(bent, {{Hips, 10}, {Torso, -18}}))
                        .K(0.45f, With(bent, {{Hips, -10}, {Torso, 18}, {UpperArmR, 60}, {UpperArmL, 0}}))
                        .K(0.9f, With(bent, {{Hips, 10}, {Torso, -18}}))
                        .Done());
    const P open = With(relaxed, {{UpperArmR, 170}, {UpperArmL, 170}, {LowerArmR, 0}, {LowerArmL, 0}, {ThighR, 28}, {ThighL, -28}, {ShinR, 0}, {ShinL, 0}});
    const P shut = With(relaxed, {{UpperArmR, 5}, {UpperArmL, 5}, {ThighR, 3}, {ThighL, -3}, {ShinR, 0}, {ShinL, 0}});
    // An empty set changes no angle: the same open or shut pose is shown once in the air and once
    // on the floor, so the jump is only in the root.
    c.Set("Dance3", ClipMaker(s, "Dance3", 0.7f, true, true)
                        .K(0, shut)
                        .K(0.175f, With(open, {}, {0, 0.16f}, false))
                        .K(0.35f, open)
                        .K(0.525f, With(shut, {}, {0, 0.12f}, false))
                        .K(0.7f, shut)
                        .Done());
    const P point = With(relaxed, {{UpperArmR, 150}, {LowerArmR, 0}, {UpperArmL, -25}, {LowerArmL, 110}, {ThighR, 25}, {ShinR, -30}});
    c.Set("Dance4", ClipMaker(s, "Dance4", 0.8f, true, true)
                        .K(0, point)
                        .K(0.4f, With(point, {{UpperArmR, -20}, {Hips, 6}, {ThighR, 5}, {ShinR, 0}}))
                        .K(0.8f, point)
                        .Done());
    const P robot1 = With(relaxed, {{UpperArmR, 90}, {LowerArmR, 90}, {UpperArmL, 0}, {LowerArmL, 90}, {Head, 15}});
    const P robot2 = With(relaxed, {{UpperArmR, 0}, {LowerArmR, 90}, {UpperArmL, 90}, {LowerArmL, 90}, {Head, -15}});
    // Each pose is held and the change between them takes 0.1 s, which gives the jerky look.
    c.Set("Dance5", ClipMaker(s, "Dance5", 1.0f, true, true)
                        .K(0, robot1)
                        .K(0.15f, robot1)
                        .K(0.25f, robot2)
                        .K(0.5f, robot2)
                        .K(0.6f, robot1)
                        .K(1.0f, robot1)
                        .Done());
    const P squat = With(relaxed, {{Torso, -20}, {UpperArmR, 90}, {LowerArmR, 0}, {UpperArmL, 90}, {LowerArmL, 0},
                                   {ThighR, 80}, {ShinR, -100}, {ThighL, 60}, {ShinL, -100}});
    c.Set("Dance6", ClipMaker(s, "Dance6", 0.7f, true, true).K(0, relaxed).K(0.35f, squat).K(0.7f, relaxed).Done());
    // The Action parameter picks the dance by number: 3 leads to Dance3. The numbers and the state
    // names have to stay in step.
    for (int i = 1; i <= 6; ++i) c.transitions.push_back({"Action", i, "Dance" + std::to_string(i)});
}

// Puts together one weapon's controller: common states first, then the family's plain attacks from
// Attack1 up, then the shared Attack8 to Attack11. The number of plain attacks varies from one to
// six, and Attack7 is not used by any family.
std::shared_ptr<AnimatorController> HumanController(const std::string& name, Family f) {
    auto c = std::make_shared<AnimatorController>();
    c->name = name;
    c->defaultState = "UnarmedIdle";
    const auto skeleton = HumanSkeleton();
    const Skeleton& s = *skeleton;
    AddCommon(*c, s, f);
    std::vector<ClipPtr> plain;
    switch (f) {
        case Family::Sword:
        case Family::Monk: plain = SwordAttacks(s, f); break;
        case Family::Dual: plain = DualAttacks(s); break;
        case Family::Blunt: plain = BluntAttacks(s); break;
        // Gun, Bow and Punch arrive here; GunAttack tells them apart itself.
        default: plain = {GunAttack(s, f)}; break;
    }
    for (auto& clip : SharedAttacks(s, Guard(f))) plain.push_back(clip);
    // The clip's name doubles as the state's name, so the strings given to the clip maker are the
    // ones callers look up.
    for (auto& clip : plain) c->Set(clip->name, clip, "Idle");
    return c;
}

// Creatures move on the human skeleton with the motions of the weapon kind closest to theirs,
// keeping as many plain attacks as their kind draws from.
struct CreatureMotion {
    // Both the controller's name and the key that AddCreatureMoves compares to pick special moves,
    // so a renamed entry has to be renamed there too.
    const char* name;
    Family family;
    // Must not exceed what the family offers: 6 for Sword, 2 for Dual and Blunt, 1 for Punch.
    int plainAttacks;
};
// The position in this table is the creature type: 0 is the bee and 9 the dragon. Reordering it
// changes which creature gets which motions.
const std::array<CreatureMotion, 10> kCreatures = {{
    {"Creature_GiantBee", Family::Dual, 2},        {"Creature_OneEyedBat", Family::Punch, 1},
    {"Creature_Magma", Family::Blunt, 1},          {"Creature_SpiderlingVenom", Family::Dual, 2},
    {"Creature_TreasureChest", Family::Blunt, 2},  {"Creature_Treant", Family::Blunt, 2},
    {"Creature_KingCobra", Family::Punch, 1},      {"Creature_Wolf", Family::Dual, 2},
    {"Creature_Golem", Family::Sword, 3},          {"Creature_Dragon", Family::Blunt, 1},
}};

// The moves that make a creature more than a costume: fliers bob and beat their wings, the
// chest snaps its lid, the cobra sways and strikes.
void AddCreatureMoves(AnimatorController& c, const CreatureMotion& m) {
    // Gives some creatures their own Idle, Run or Attack1 under the names the family's clips use,
    // so callers need no special case. Creatures not named here keep the family's motions as they
    // are.
    const auto skeleton = HumanSkeleton();
    const Skeleton& s = *skeleton;
    const std::string name = m.name;
    const P g = Guard(m.family);
    if (name == "Creature_GiantBee" || name == "Creature_OneEyedBat") {
        const bool bat = name == "Creature_OneEyedBat";
        const P up = With(g, {{ThighR, 30}, {ShinR, -40}, {ThighL, 10}, {ShinL, -50}}, {0, 0.06f}, false);
        // Both poses are airborne, so the root alone sets the height: from 0.06 to -0.04 and back,
        // a bob of 0.1. Settle would otherwise pin the feet to the floor and cancel it.
        P beat = With(up, {}, {0, -0.04f}, false);
        if (bat) {
            beat = With(beat, {{UpperArmR, 150}, {LowerArmR, -20}, {UpperArmL, 160}, {LowerArmL, -30}}, {0, -0.04f}, false);
        }
        // The bat's arms are its wings, so its left hand is left free; tied to the grip, that wing
        // could not beat.
        c.Set("Idle", ClipMaker(s, "Idle", 0.5f, true, bat).K(0, up).K(0.25f, beat).K(0.5f, up).Done());
        c.Set("Run", ClipMaker(s, "Run", 0.4f, true, bat).K(0, up).K(0.2f, beat).K(0.4f, up).Done());
    } else if (name == "Creature_TreasureChest") {
        const P shut = With(g, {{Head, 0}});
        const P ajar = With(g, {{Head, 18}});
        // The head bone serves as the lid. It swings between 0 and 18 degrees here and opens to 65
        // in the attack.
        c.Set("Idle", ClipMaker(s, "Idle", 1.2f, true).K(0, shut).K(0.6f, ajar).K(1.2f, shut).Done());
        const P gape = With(g, {{Head, 65}, {Torso, 8}}, {-0.05f, 0});
        const P snap = Lunge(With(g, {{Head, -5}, {Torso, -16}, {UpperArmR, 80}, {LowerArmR, 0}, {HandR, -80}}), 0.18f);
        // The gape is held from 0.18 to 0.24 s and shuts in 0.06 s while the body lunges by 0.18.
        // The clip ends in the shut pose, where this creature's own Idle starts.
        c.Set("Attack1", ClipMaker(s, "Attack1", 0.55f, false).K(0, shut).K(0.18f, gape).K(0.24f, gape).K(0.3f, snap).K(0.42f, snap).K(0.55f, shut).Done(), "Idle");
    } else if (name == "Creature_KingCobra") {
        const P a = With(g, {{Torso, 8}, {Head, -6}});
        const P b = With(g, {{Torso, -8}, {Head, 6}});
        // The head turns against the torso, 8 - 6 = 2 one way and -8 + 6 = -2 the other, so the
        // body sways while the head stays almost level.
        c.Set("Idle", ClipMaker(s, "Idle", 1.6f, true).K(0, a).K(0.8f, b).K(1.6f, a).Done());
        const P coil = With(g, {{Torso, 25}, {Head, -15}}, {-0.08f, 0});
        const P strike = With(g, {{Torso, -45}, {Head, -10}, {UpperArmR, 90}, {LowerArmR, 0}, {HandR, -60}}, {0.15f, 0});
        // From coil to strike the root goes from -0.08 to 0.15 in 0.06 s, with the torso thrown
        // forward to -45. The clip starts and ends in the idle's first pose rather than in the
        // guard.
        c.Set("Attack1", ClipMaker(s, "Attack1", 0.6f, false).K(0, a).K(0.2f, coil).K(0.26f, coil).K(0.32f, strike).K(0.44f, strike).K(0.6f, a).Done(), "Idle");
    }
}

// Builds the family's full controller and trims it. Creature moves go in after the trimming, so
// they are set on the final list of states.
std::shared_ptr<AnimatorController> CreatureController(const CreatureMotion& m) {
    auto c = HumanController(m.name, m.family);
    std::vector<engine::AnimatorState> kept;
    for (auto& s : c->states) {
        // Plain attacks are those numbered below 8. The text after "Attack" is read as a number,
        // and stoi throws if it is not one, so no other kind of state may have a name beginning
        // with that word.
        const bool plain = s.name.rfind("Attack", 0) == 0 && std::stoi(s.name.substr(6)) < 8;
        // With plainAttacks at 3, Attack1 to Attack3 stay and Attack4 to Attack6 go; the shared
        // Attack8 to Attack11 and all other states stay. States not counted as plain never reach
        // the second stoi.
        if (!plain || std::stoi(s.name.substr(6)) <= m.plainAttacks) kept.push_back(s);
    }
    c->states = std::move(kept);
    // A creature has no weapon to draw: it stands ready from the start.
    c->defaultState = "Idle";
    AddCreatureMoves(*c, m);
    return c;
}

// Runs parallel to HumanControllerNames: MakeAll pairs the two by index, so an entry added or
// moved in one needs the same change in the other.
const std::array<Family, 8> kFamilies = {Family::Sword, Family::Dual, Family::Blunt, Family::Blunt,
                                         Family::Gun,   Family::Bow,  Family::Monk,  Family::Punch};

}  // namespace

// One skeleton for everyone, made on first use. The language makes this initialisation safe
// between threads, which matters because the worker building the controllers asks for it too.
std::shared_ptr<const Skeleton> HumanSkeleton() {
    static const std::shared_ptr<const Skeleton> skeleton = MakeHumanSkeleton();
    return skeleton;
}

const std::vector<std::string>& HumanControllerNames() {
    // These are the Resources keys as well as the order of the families. RegisterAll also tests
    // the first of them to see whether its work is done.
    static const std::vector<std::string> names = {"TwoHandedSword", "DualWield", "Hummer", "TwoHandedBluntInstrument",
                                                   "Gun",            "Bow",       "Monk",   "RocketPunch"};
    return names;
}

// Ties the left hand to a point in the right hand's frame, so it follows the weapon through a
// swing. The bone names must be those given in MakeHumanSkeleton. HandPath calls this too and so
// solves the arm with the same settings.
void ConfigureHandIK(engine::HandIK& ik) {
    ik.upperBone = "UpperArmL";
    ik.lowerBone = "LowerArmL";
    ik.handBone = "HandL";
    ik.gripBone = "HandR";
    ik.gripOffset = {kGripX, kGripY};
    ik.bendSign = -1.0f;
}

namespace {
// Every controller, the humans' in name order and then the creatures': pure data, made from
// launch on a thread of its own, so the scene build only registers them.
std::vector<std::pair<std::string, std::shared_ptr<AnimatorController>>> MakeAll() {
    std::vector<std::pair<std::string, std::shared_ptr<AnimatorController>>> out;
    const auto& names = HumanControllerNames();
    for (size_t i = 0; i < names.size(); ++i) out.emplace_back(names[i], HumanController(names[i], kFamilies[i]));
    // Creatures follow in table order, each with a controller of its own, even where two share a
    // family.
    for (const CreatureMotion& m : kCreatures) out.emplace_back(m.name, CreatureController(m));
    return out;
}

// Holds the one piece of background work, so the call that starts it and the call that collects it
// meet on the same object.
engine::EarlyWork<std::vector<std::pair<std::string, std::shared_ptr<AnimatorController>>>>& Making() {
    static engine::EarlyWork<std::vector<std::pair<std::string, std::shared_ptr<AnimatorController>>>> work(MakeAll);
    return work;
}
}  // namespace

void PrepareAll() {
    // The statics the controllers are made from come first, so that they outlive the work.
    HumanSkeleton();
    // Function statics are destroyed in the reverse order of their making. With the work object
    // made last it is destroyed first, while the names and the skeleton its thread may be reading
    // still exist.
    HumanControllerNames();
    Making().Start();
}

void RegisterAll() {
    const auto& names = HumanControllerNames();
    // Makes repeated calls cheap. The first name can stand for the whole set because the loop
    // below adds them all in one go.
    if (engine::Resources::Has<AnimatorController>(names.front())) return;
    for (auto& [name, controller] : Making().Take()) engine::Resources::Add<AnimatorController>(name, controller);
}

// Gives an empty string for a type outside the table, such as -1 or 10, and CreatureSkeleton
// relies on that to return null for the same types.
std::string CreatureControllerName(int creatureType) {
    return creatureType >= 0 && creatureType < static_cast<int>(kCreatures.size()) ? kCreatures[static_cast<size_t>(creatureType)].name
                                                                                     : std::string();
}

std::shared_ptr<const Skeleton> CreatureSkeleton(int creatureType) {
    return CreatureControllerName(creatureType).empty() ? nullptr : HumanSkeleton();
}

// Attacks 1 up to this number are the plain ones left in the creature's controller, since
// CreatureController trims by the same field. An unknown type has 0.
int CreaturePlainAttackCount(int creatureType) {
    return creatureType >= 0 && creatureType < static_cast<int>(kCreatures.size())
               ? kCreatures[static_cast<size_t>(creatureType)].plainAttacks
               : 0;
}

// The name is ignored because every controller here is made for the human skeleton, the creatures'
// included.
std::shared_ptr<const Skeleton> SkeletonOf(const std::string&) { return HumanSkeleton(); }

std::shared_ptr<const AnimatorController> Controller(const std::string& name) {
    // Registering on each lookup spares callers from having to call RegisterAll first.
    RegisterAll();
    return engine::Resources::Get<AnimatorController>(name);
}

// Null when the controller or the state is not found. The pointer does not own the clip: it is
// good only as long as something else, such as Resources, keeps the controller.
const AnimationClip* Clip(const std::string& controller, const std::string& state) {
    auto c = Controller(controller);
    const engine::AnimatorState* s = c ? c->Find(state) : nullptr;
    return s ? s->clip.get() : nullptr;
}

// Works out where a hand's anchor is at time t of a state, in the puppet's own space, without a
// live puppet. It goes through the stages in order: sample the keys, solve the bones, correct the
// left arm, read the hand. A zero vector is the answer when the state is not found.
Vector2 HandPath(const std::string& controller, const std::string& state, bool rightHand, float t) {
    const AnimationClip* clip = Clip(controller, state);
    // Holding the controller here keeps its clip alive until the function returns.
    auto c = Controller(controller);
    if (!clip || !c) return {};
    const auto skeleton = SkeletonOf(controller);
    engine::Pose pose;
    pose.Reset(skeleton->size());
    clip->Sample(t, pose);
    std::vector<engine::BoneFrame> frames;
    engine::SolvePose(*skeleton, pose, frames);
    // The same rule as for the clips' flag: unless the left hand is free it is moved onto the
    // grip. This has to follow SolvePose, because it works from the solved frames, and without it
    // the left hand's position would come from keys that do not place it.
    if (!clip->freeLeftHand && skeleton->size() == BoneCount) {
        engine::HandIK ik;
        ConfigureHandIK(ik);
        ik.engaged = true;
        ik.Apply(*skeleton, pose, frames);
    }
    const int hand = rightHand ? HandR : HandL;
    if (hand >= skeleton->size()) return {};
    // The anchor is a fixed point in the hand's frame, so the result turns with the wrist as well
    // as moving with the arm.
    return frames[static_cast<size_t>(hand)].Apply({kHandAnchorX, kHandAnchorY});
}

}  // namespace content::FighterClips
