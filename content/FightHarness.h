#pragma once
// A whole fight without a window, for tests and benchmarks: the game scene at a level with a
// weapon, the fight started as the hub's FIGHT! starts it, a scripted player pressing the
// level's buttons through the same handlers the buttons call, run until the fight reaches its
// result (or a time limit). A run is a pure function of the setup: the world is reset with the
// setup's seed and the policy draws from its own generator, never from the game's.
#include <cstdint>

class MainScene;

namespace content {

struct FightSetup {
    int level = 1;
    int weaponNo = -1;      // the selected weapon; -1 keeps the fresh store's
    bool typeE = false;     // the A/B type E (long three-area platforms from level 11)
    bool bonusStage = false;
    bool strongEnemy = false;  // the level is its group's strong-enemy level (levels above 10)
    uint32_t seed = 12345;
};

enum class FightPolicy {
    AttackWhenNear,  // attack whenever an enemy stands within reach of a lunge
    Idle,            // never touch a button
    RandomButtons,   // one of the level's buttons, at random moments
};

struct FightReport {
    enum class Outcome { Win, Loss, Unfinished };
    Outcome outcome = Outcome::Unfinished;
    bool reachedResult = false;
    float seconds = 0;         // from the start of the fight (state BATTLE) to its result
    int frames = 0;            // frames run after the set-up, the intro included
    int hitsLanded = 0;        // hits the enemies took
    int hitsTaken = 0;         // hits the player took
    int presses = 0;           // buttons the policy pressed
    uint64_t positionHash = 0; // every frame's fighter positions, folded
};

class FightHarness {
public:
    // Resets the world, builds the game and shows the fight (state START).
    static MainScene* Start(const FightSetup& setup);
    // One frame of the policy's presses, then one frame of the game.
    void Step();
    // Runs Start, then frames until RESULT or `maxSeconds` of fight time.
    static FightReport Run(const FightSetup& setup, FightPolicy policy, float maxSeconds = 120.0f);

    FightHarness(const FightSetup& setup, FightPolicy policy);
    MainScene* battle() const { return battle_; }
    const FightReport& report() const { return report_; }
    bool Finished() const;

private:
    void Press();
    uint32_t Next();
    FightPolicy policy_;
    MainScene* battle_ = nullptr;
    FightReport report_;
    int battleFrames_ = -1;
    int cooldown_ = 0;
    uint32_t rng_;
};

}  // namespace content
