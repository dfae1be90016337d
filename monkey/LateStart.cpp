/*
 * Prepares the store for a late start, then steers the game from the title into a fight, or to its
 * result, with planned touches and back keys. PresetStore has to run before the game opens its
 * store; LeadIn::Step is then called frame by frame with the current view. Step first hands out
 * the planned events that have come due, then checks whether the goal is reached, and plans a next
 * move for the state in view when the plan is empty and no fade or video covers the screen. It
 * finishes by setting done_ or by filling failure_, and returns no events after either.
 */
#include "monkey/LateStart.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "battle/MainScene.h"
#include "battle/fighter/CharacterScript.h"
#include "battle/screens/GiftBoxManager.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/PlayerPrefs.h"
#include "framework/GameSaveData.h"
#include "modes/DailyBonus.h"
#include "modes/LoginBonus.h"

namespace monkey {

using engine::Vector2;
using Event = engine::ScriptedInput::Event;
using State = GameManager::StateType;
using Fight = Start::Fight;

namespace {

const engine::LocalDateTime kClock{2026, 6, 15, 12, 0, 0};

// Eleven starts, so that with the seed's other choices (the video's outcome by seed % 4, the
// test type by seed / 4, developer runs by seed % 3) every mix comes round in a set.
const Start kStarts[] = {
    {.name = "title"},
    {.name = "win-level-1", .level = 1, .fight = Fight::Win},
    {.name = "title"},
    {.name = "win-level-6-new-attack", .level = 6, .fight = Fight::Win},
    {.name = "bonuses-due", .level = 4, .bonusesDue = true},
    {.name = "win-level-12-invitation", .level = 12, .fight = Fight::Win, .ab = "B"},
    {.name = "lose-level-4", .level = 4, .fight = Fight::Lose},
    {.name = "win-level-10-boss", .level = 10, .fight = Fight::Win},
    {.name = "title"},
    {.name = "win-level-3-gift-box", .level = 3, .fight = Fight::Win, .giftBoxDue = true},
    {.name = "bonus-stage", .level = 8, .fight = Fight::Play, .bonusStage = true},
};

// Screen pixels, origin at the bottom left (the game's 750 x 1334 screen).
constexpr Vector2 kTitlePlay{375, 337};
constexpr Vector2 kBladeFrom{375, 1000}, kBladeTo{375, 420}, kGuardFrom{250, 560}, kGuardTo{500, 560};
constexpr Vector2 kFight{375, 79};
constexpr uint64_t kActEvery = 40;
// In frames: the first knock waits until the battle has been seen for 60, and later tries come 90
// apart.
constexpr uint64_t kKnockOffAfter = 60, kKnockOffEvery = 90;

}  // namespace

// Seed 14 gives 14 % 11 = 3, the level 6 win. The reference points into a static table, which lets
// LeadIn keep it for the whole run. Adding or removing an entry changes which start a seed gets.
const Start& StartForSeed(uint32_t seed) { return kStarts[seed % std::size(kStarts)]; }

void SetRunClock() { engine::Device::SetTestClock(kClock); }

void PresetStore(const Start& start, const std::string& path) {
    if (start.level <= 0) return;
    using engine::PlayerPrefs;
    // If the store does not open, nothing is written and the run goes on without the preset.
    if (!PlayerPrefs::Open(path)) return;
    GameSaveData::SetHighLevel(start.level, false);
    if (start.giftBoxDue) {
        PlayerPrefs::SetInt(GiftBoxManager::PREF_GIFT_BOX_CREAR_NUM, GiftBoxManager::CREAR_NUM_MIN);
        PlayerPrefs::SetInt(GiftBoxManager::PREF_GIFT_BOX_CLEAR_COUNT, GiftBoxManager::CREAR_NUM_MIN);
    }
    if (start.bonusStage) {
        GameSaveData::set_IsBonusStage(true);
        GameSaveData::SetSelectBonusStageNo(0);
    }
    if (start.bonusesDue) {
        // Counted from kClock itself, because RunOne prepares the store before SetRunClock is
        // called. Both have to use the same constant for the gap to be 3 * 86400 seconds, three
        // days.
        PlayerPrefs::SetString(LoginBonus::PREF_BEFORE_PLAY, kClock.AddSeconds(-3 * 86400).DateString());
        PlayerPrefs::SetInt(DailyBonus::PREF_GET_PRESENT_NUM, 3);
    }
    // The store must be saved and closed here: RunOne copies the file next, and the game then
    // opens the same path.
    PlayerPrefs::Save();
    PlayerPrefs::Close();
}

// Step calls this after it has drained the plan for the frame, so a tap planned at frame 100 goes
// down in 101 and up in 102.
void LeadIn::Tap(uint64_t frame, Vector2 at) {
    Event e;
    e.kind = Event::Kind::Down;
    e.frame = frame;
    e.finger = 0;
    e.position = at;
    planned_.push_back(e);
    e.kind = Event::Kind::Up;
    e.frame = frame + 2;
    planned_.push_back(e);
}

void LeadIn::BackKey(uint64_t frame) {
    Event e;
    e.kind = Event::Kind::Key;
    e.key = engine::KeyCode::Escape;
    e.frame = frame;
    e.down = true;
    planned_.push_back(e);
    e.down = false;
    e.frame = frame + 2;
    planned_.push_back(e);
}

// Spreads a straight line over frames + 1 events, one per frame. For the blade stroke with frames
// = 40, i = 10 gives t = 0.25 and y = 1000 - 580 * 0.25 = 855. frames must be above zero: it is
// the divisor, and the Up is sent at i == frames.
void LeadIn::Drag(uint64_t frame, Vector2 from, Vector2 to, int frames) {
    Event e;
    e.finger = 0;
    for (int i = 0; i <= frames; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(frames);
        e.kind = i == 0 ? Event::Kind::Down : i == frames ? Event::Kind::Up : Event::Kind::Move;
        e.frame = frame + static_cast<uint64_t>(i);
        e.position = {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
        planned_.push_back(e);
    }
}

// A strong hit's blow-off, on every enemy still up (a win) or on the player (a loss).
void LeadIn::KnockOff(uint64_t frame, std::string& note) {
    MainScene* battle = engine::Engine::Get().FindFirstActive<MainScene>();
    if (!battle) return;
    int knocked = 0;
    // Fallen fighters are skipped, so a repeated call hits just those still up, and the note stays
    // unchanged when nobody was knocked.
    if (start_.fight == Fight::Lose) {
        if (CharacterScript* me = battle->myChara.get(); me && !me->IsFall) {
            me->BlowOff();
            ++knocked;
        }
    } else {
        for (const auto& e : battle->enemyCharas)
            if (e && !e->IsFall) {
                e->BlowOff();
                ++knocked;
            }
    }
    if (knocked)
        note += "# frame " + std::to_string(frame) + ": the monkey knocks " +
                (start_.fight == Fight::Lose ? std::string("the player") : std::to_string(knocked) + " enemies") +
                " off (its own hand, not an input: a replay of this file alone goes another way from here)\n";
}

std::vector<Event> LeadIn::Step(uint64_t frame, const View& view, std::string& note) {
    std::vector<Event> due;
    if (done_ || !failure_.empty()) return due;
    if (first_ == UINT64_MAX) first_ = frame;
    // planned_ is in frame order, so looking at the front is enough. An event handed out late is
    // stamped with the present frame, because the driver records the stamp it gets.
    while (!planned_.empty() && planned_.front().frame <= frame) {
        due.push_back(planned_.front());
        due.back().frame = frame;
        planned_.pop_front();
    }
    if (frame - first_ > kBudget) {
        failure_ = "the late start \"" + std::string(start_.name) + "\" did not reach the end of a fight in " +
                   std::to_string(kBudget) + " frames; it stopped on " + view.Describe() + FightState();
        return due;
    }
    const bool fighting = view.state == State::BATTLE || view.state == State::MOVE_AREA;
    // An area change counts as fighting, so the wait before the first knock is not repeated in the
    // next area.
    if (!fighting) battleSince_ = 0;
    // A win or a loss is done on the result screen. A Play start is done as soon as the fight is
    // under way, before the BATTLE case below could knock anyone off.
    if (view.gameUp && view.state == State::RESULT && start_.fight != Fight::Play) done_ = true;
    if (view.gameUp && fighting && start_.fight == Fight::Play) done_ = true;
    // Waiting for an empty plan keeps two gestures from overlapping on finger 0.
    if (done_ || !planned_.empty() || !view.gameUp || view.fade || view.video || frame < nextAct_) return due;

    const std::vector<Button> buttons = VisibleButtons();
    switch (view.state) {
        case State::TITLE: {
            const Button* play = FindButton(buttons, "PlayButton");
            Tap(frame, play ? play->at : kTitlePlay);
            nextAct_ = frame + kActEvery;
            break;
        }
        case State::DRAW:
            if (!view.Home()) {
                // Something over the hub (a panel, a dialog): the back key closes it.
                BackKey(frame);
                nextAct_ = frame + kActEvery;
                break;
            }
            // A sword, then FIGHT; again after a while if the hub is still up.
            Drag(frame, kBladeFrom, kBladeTo, 40);
            // The offsets keep one finger's gestures apart: the first stroke ends at frame + 40,
            // this one runs from 50 to 70, and the tap from 90 to 92.
            Drag(frame + 50, kGuardFrom, kGuardTo, 20);
            if (const Button* fight = FindButton(buttons, "FightButton"))
                Tap(frame + 90, fight->at);
            else
                Tap(frame + 90, kFight);
            nextAct_ = frame + 180;
            break;
        case State::BATTLE:
            // Zero marks a battle not yet timed. A battle first seen at frame 500 gets its first
            // knock at 560 and the next try at 650.
            if (battleSince_ == 0) battleSince_ = frame;
            if (frame - battleSince_ >= kKnockOffAfter) {
                KnockOff(frame, note);
                nextAct_ = frame + kKnockOffEvery;
            }
            break;
        case State::START:
        case State::MOVE_AREA:
            break;
        default:
            // Off the way (a shop, the mini game): the back key.
            BackKey(frame);
            nextAct_ = frame + kActEvery;
            break;
    }
    return due;
}

}  // namespace monkey
