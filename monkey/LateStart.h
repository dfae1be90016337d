#pragma once
// Where a monkey run begins. Some runs start as a new player, on the title with a fresh store;
// the others start from a store a player could have (a level, a gift box due, a bonus stage
// next, the last start days ago) and most of those play their way into a fight that the monkey
// then ends, so that its random play lands on the screens after a fight: the result, the
// offers, the gift boxes, the new attack, the mini game's invitation, and the bonus panels.
//
// The lead-in taps and draws as a player does; only the end of the fight is the monkey's own
// hand (the fighters knocked off as a strong hit does it), written into the recording as a
// comment. A start is a function of the seed, so a run still is.
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/ScriptedInput.h"
#include "monkey/GameView.h"

namespace monkey {

struct Start {
    enum class Fight {
        None,  // random play from the title
        Win,   // the lead-in knocks the enemies off; random play from the win on
        Lose,  // the lead-in knocks the player off
        Play,  // random play from the fight's first frame (the bonus stage's box wants hits)
    };
    const char* name;
    int level = 0;  // the stored level; 0 leaves the store fresh
    Fight fight = Fight::None;
    bool giftBoxDue = false;
    bool bonusStage = false;
    bool bonusesDue = false;  // the login bonus (last start three days ago) and the daily bonus
    const char* ab = nullptr;  // the --ab this start needs, else the seed's
};

const Start& StartForSeed(uint32_t seed);
// The clock every run reads: the bonuses count days from it.
void SetRunClock();
// Writes the start's store at `path` (a fresh store is left alone).
void PresetStore(const Start& start, const std::string& path);

class LeadIn {
public:
    explicit LeadIn(const Start& start) : start_(start) {}
    // The events due at `frame`; `note` gets a line for the recording when the monkey's own hand acts.
    std::vector<engine::ScriptedInput::Event> Step(uint64_t frame, const View& view, std::string& note);
    bool Done() const { return done_; }
    // Why it gave up (no fight reached or ended in its frame budget); empty while it goes on.
    const std::string& Failure() const { return failure_; }

    static constexpr uint64_t kBudget = 3600;  // frames to reach the fight and end it

private:
    void Tap(uint64_t frame, engine::Vector2 at);
    void BackKey(uint64_t frame);
    void Drag(uint64_t frame, engine::Vector2 from, engine::Vector2 to, int frames);
    void KnockOff(uint64_t frame, std::string& note);

    const Start& start_;
    std::deque<engine::ScriptedInput::Event> planned_;  // in frame order
    uint64_t first_ = UINT64_MAX;  // the lead-in's first frame
    uint64_t nextAct_ = 0;
    uint64_t battleSince_ = 0;
    bool done_ = false;
    std::string failure_;
};

}  // namespace monkey
