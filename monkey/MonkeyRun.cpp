/*
 * Runs the game headless for one seed under random input, then checks that it can still be brought
 * back to the hub. RunOne prepares the folder and store, builds a Driver and starts the app, and
 * the Driver's hook does the work frame by frame: an optional lead-in to a fight, a fixed stretch
 * of random gestures, then the way home. Input passes through Send, which feeds the engine and
 * writes the same events to the recording. Reaching the hub or getting stuck asks the engine to
 * quit, and Finish turns the state left behind into a printed verdict and an exit code.
 */
#include "monkey/MonkeyRun.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/AppOptions.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Screen.h"
#include "framework/GameManager.h"
#include "monkey/GameView.h"
#include "monkey/Gestures.h"
#include "monkey/LateStart.h"

namespace monkey {

namespace fs = std::filesystem;
using engine::Vector2;

namespace {

// Before the Input module's hook, so what the monkey sends at frame N is seen in frame N, as a
// script's events are.
constexpr int kMonkeyHookOrder = engine::HookOrder::Input - 50;
constexpr long kProgressEvery = 30;
// How often the run looks for the after-fight screens and bonus panels, for its list of screens.
constexpr long kPanelsEvery = 10;
// A fade or a full-screen cover that lasts this long has no end.
constexpr long kFadeLimit = 1800;
constexpr long kVideoLimit = 3600;
// The way home: one step (a back key or a button tap) every so many frames.
constexpr long kWayStep = 20;
// A late start's store as it was before the game opened it, for a replay.
constexpr const char* kStartStore = "start-prefs.db";

const char* const kAds[] = {"ready", "none", "fail", "close"};
const char* const kAbs[] = {"", "A", "B", "C", "D", "E"};

// The cast to unsigned char is needed because std::tolower is undefined for negative values, which
// a plain char can hold.
std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Buttons that read as a way on come first on the way home.
bool LooksLikeWayOn(const std::string& path) {
    // Without a slash, rfind gives npos and npos + 1 wraps to 0, so the whole name is used.
    const std::string leaf = Lower(path.substr(path.rfind('/') + 1));
    for (const char* word :
         {"back", "close", "return", "next", "ok", "play", "skip", "yes", "home", "continue", "claim", "fight", "attack", "thanks"})
        if (leaf.find(word) != std::string::npos) return true;
    // Words match anywhere in the leaf, so "TokenButton" also counts, through "ok". That only
    // shifts the tapping order, since WayHome tries the other buttons too.
    return false;
}

// The phase of the run is held in a few fields: randomStart_ below zero means the lead-in, the
// config_.frames frames from randomStart_ on are random play, and what follows is the way home.
// home_ or a non-empty lock_ ends the work.
class Driver {
public:
    // The record opens inside c.dir, so that folder must exist already. leadIn_ is built from
    // start_ and has to stay declared after it.
    explicit Driver(const RunConfig& c)
        : config_(c),
          start_(StartForSeed(c.seed)),
          leadIn_(start_),
          gestures_(c.seed, {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())}),
          record_((fs::path(c.dir) / "monkey.input").string()) {
        record_ << "# monkey seed " << c.seed << " (start " << start_.name << "): replay with inkblade --headless --seed "
                << c.seed << GameFlags(c) << " --prefs <fresh folder>/prefs.db --input <this file>\n";
        if (start_.level > 0)
            record_ << "# the run began on a prepared store: copy " << kStartStore << " of its folder to <fresh folder>/prefs.db\n";
        // Without a lead-in the random play starts at once.
        if (start_.fight == Start::Fight::None) randomStart_ = 0;
    }

    // The hook captures this, so the Driver must outlive the run; RunOne keeps it on its stack
    // until RunApp has returned.
    void Install() {
        engine::Engine::Get().AddHook(engine::FramePhase::EarlyUpdate, kMonkeyHookOrder, [this] { OnFrame(); });
    }

    // The order of the checks decides the verdict: a code from the game outranks everything, then
    // reaching home, then a quit by the game itself, and what remains is a lock or a stalled
    // fight.
    int Finish(int gameCode) {
        record_.flush();
        std::string seen;
        for (const std::string& s : visited_) seen += " " + s;
        if (gameCode != 0) {
            std::printf("monkey: seed %u (start %s): the game ended with code %d at frame %ld on %s\n", config_.seed,
                        start_.name, gameCode, lastFrame_, last_.Describe().c_str());
            return gameCode;
        }
        if (home_) {
            std::printf("monkey: seed %u (start %s): home at frame %ld; screens:%s\n", config_.seed, start_.name, lastFrame_,
                        seen.c_str());
            std::fflush(stdout);
            return 0;
        }
        // The frame at which the way home runs out of time. For a start without a lead-in, 1000
        // random frames and 600 for the way home give 1600: ending at 700 with no lock means the
        // game quit, while ending at 1600 or later counts as a lock. If the lead-in never
        // finished, its whole budget stands in for randomStart_.
        const long lastPlanned = (randomStart_ < 0 ? static_cast<long>(LeadIn::kBudget) : randomStart_) + config_.frames +
                                 config_.wayHomeFrames;
        if (lock_.empty() && lastFrame_ < lastPlanned) {
            // Only the game asks to quit before the last frame (a developer's data wipe does).
            std::printf("monkey: seed %u (start %s): the game quit itself at frame %ld on %s; screens:%s\n", config_.seed,
                        start_.name, lastFrame_, last_.Describe().c_str(), seen.c_str());
            std::fflush(stdout);
            return 0;
        }
        if (lock_.empty()) lock_ = "the run ended before the way home was done, on " + last_.Describe();
        std::printf("monkey: seed %u (start %s): %s at frame %ld: %s; screens:%s\n", config_.seed, start_.name,
                    stalledFight_ ? "FIGHT STALLED" : "SOFT LOCK", lastFrame_, lock_.c_str(), seen.c_str());
        std::printf("monkey: %s\n", scene_.c_str());
        std::fflush(stdout);
        return stalledFight_ ? kFightStalled : kSoftLock;
    }

private:
    // Events are recorded in the order the engine receives them, so a replay sees the same
    // sequence within a frame.
    void Send(const std::vector<Event>& events) {
        for (const Event& e : events) {
            switch (e.kind) {
                case Event::Kind::Down: engine::Input::FingerDown(e.finger, e.position); break;
                case Event::Kind::Move: engine::Input::FingerMove(e.finger, e.position); break;
                case Event::Kind::Up: engine::Input::FingerUp(e.finger, e.position); break;
                case Event::Kind::Key: engine::Input::Key(e.key, e.down); break;
                case Event::Kind::Text: engine::Input::Text(e.text); break;
            }
            record_ << ScriptLine(e) << '\n';
        }
        if (!events.empty()) record_.flush();  // a crash keeps the events that led to it
    }

    // The reason doubles as the stop flag: once lock_ is non-empty, OnFrame sends nothing more. It
    // must therefore not be empty.
    void Stop(const std::string& lock) {
        lock_ = lock;
        // What was on screen, while the world still stands.
        scene_ = "buttons showing:";
        for (const Button& b : VisibleButtons()) scene_ += " " + b.name;
        char buf[48];
        std::snprintf(buf, sizeof buf, "; time scale %.2f", static_cast<double>(engine::Time::timeScale()));
        scene_ += buf + FightState();
        engine::Engine::Get().quitRequested = true;
    }

    void OnFrame() {
        const long frame = static_cast<long>(engine::Engine::Get().frameCount());
        // Panels are looked up on one frame in kPanelsEvery, so one that shows only between two of
        // those frames is missing from the list of screens.
        const View now = View::Now(frame % kPanelsEvery == 0);
        lastFrame_ = frame;
        last_ = now;
        visited_.insert(now.Name());
        visited_.insert(now.panels.begin(), now.panels.end());
        // Both counters hold frames in a row and fall back to 0 on the first clear frame. With a
        // limit of 1800, the 1801st frame of one fade stops the run.
        fadeFrames_ = now.fade ? fadeFrames_ + 1 : 0;
        videoFrames_ = now.video ? videoFrames_ + 1 : 0;
        if (frame % kProgressEvery == 0) {
            std::printf("frame %ld %s\n", frame, now.Describe().c_str());
            std::fflush(stdout);
        }
        // The engine may run further frames after a quit request; they update the view above but
        // send no input.
        if (home_ || !lock_.empty()) return;
        if (fadeFrames_ > kFadeLimit) return Stop("the fade has not ended in " + std::to_string(kFadeLimit) + " frames, on " + now.Describe());
        if (videoFrames_ > kVideoLimit)
            return Stop("the video cover has not closed in " + std::to_string(kVideoLimit) + " frames, on " + now.Describe());

        if (randomStart_ < 0) {
            std::string note;
            // The lead-in's events go out before its note and before its failure is looked at, so
            // the recording keeps what was sent in the last frame too.
            Send(leadIn_.Step(static_cast<uint64_t>(frame), now, note));
            record_ << note;
            if (!leadIn_.Failure().empty()) return Stop(leadIn_.Failure());
            if (!leadIn_.Done()) return;
            // There is no return after this, so random play starts in the same frame in which the
            // lead-in is done.
            randomStart_ = frame;
            record_ << "# frame " << frame << ": the random play begins, on " << now.Describe() << "\n";
        }
        const long randomEnd = randomStart_ + config_.frames;
        if (frame < randomEnd) {
            // The buttons are looked up only when a gesture is planned: the walk is not free.
            std::vector<Vector2> targets;
            if (now.gameUp && gestures_.Due(static_cast<uint64_t>(frame)))
                for (const Button& b : VisibleButtons()) targets.push_back(b.at);
            // Step runs on frames without a new plan as well, because the moves and releases of
            // earlier gestures still come due.
            Send(gestures_.Step(static_cast<uint64_t>(frame), targets, engine::Input::isTextInputActive()));
            return;
        }
        // Whatever is held is released before the way home, which uses finger 0 itself. The test
        // is for equality, so it relies on the hook seeing each frame number in turn.
        if (frame == randomEnd) {
            Send(gestures_.ReleaseAll(static_cast<uint64_t>(frame)));
            wayStart_ = frame;
            return;
        }
        WayHome(frame, now);
    }

    // Back key, button, button, back key, ... with the buttons that read as a way on first,
    // until the hub shows with nothing over it.
    void WayHome(long frame, const View& now) {
        if (now.Home()) {
            home_ = true;
            engine::Engine::Get().quitRequested = true;
            return;
        }
        // Out of time in a battle is reported apart from other dead ends: stalledFight_ makes
        // Finish return kFightStalled instead of kSoftLock.
        if (frame - wayStart_ > config_.wayHomeFrames && now.state == GameManager::StateType::BATTLE) {
            stalledFight_ = true;
            return Stop("the fight has not ended in " + std::to_string(config_.wayHomeFrames) +
                        " frames of attacks, jumps and guards, on " + now.Describe());
        }
        if (frame - wayStart_ > config_.wayHomeFrames)
            return Stop("no way back to the hub in " + std::to_string(config_.wayHomeFrames) + " frames, stuck on " +
                        now.Describe());
        std::vector<Event> due;
        // Holds at most one event, the release of the last key or tap, since nothing new is
        // pressed until it has gone out.
        for (auto it = pending_.begin(); it != pending_.end();)
            if (it->frame <= static_cast<uint64_t>(frame)) {
                due.push_back(*it);
                due.back().frame = static_cast<uint64_t>(frame);
                it = pending_.erase(it);
            } else {
                ++it;
            }
        Send(due);
        // Steps fall on frames 1, 21, 41 and so on after wayStart_. Releases come 2 or 3 frames
        // after the press, well before the next step.
        if ((frame - wayStart_) % kWayStep != 1 || !pending_.empty()) return;
        Event e;
        e.frame = static_cast<uint64_t>(frame);
        // Of three steps one is the back key: frames 1, 61 and 121 press it, while 21, 41, 81 and
        // 101 tap a button. A step that finds no button still counts, so the back key keeps its
        // turn.
        if (step_++ % 3 == 0) {
            e.kind = Event::Kind::Key;
            e.key = engine::KeyCode::Escape;
            e.down = true;
            Send({e});
            e.down = false;
            e.frame += 2;
            pending_.push_back(e);
            return;
        }
        std::vector<Button> wayOn, others;
        for (Button& b : VisibleButtons()) (LooksLikeWayOn(b.name) ? wayOn : others).push_back(std::move(b));
        if (wayOn.empty() && others.empty()) return;
        // Mostly the buttons that read as a way on; now and then any other, in turn.
        const bool other = wayOn.empty() || (!others.empty() && taps_++ % 4 == 3);
        // Each list has its own counter, and the remainder keeps the index in range while the
        // number of buttons changes: count 5 with 3 buttons picks index 2. The chosen list cannot
        // be empty here.
        const Button& b = other ? others[static_cast<size_t>(otherTaps_++) % others.size()]
                                : wayOn[static_cast<size_t>(wayOnTaps_++) % wayOn.size()];
        e.kind = Event::Kind::Down;
        e.finger = 0;
        e.position = b.at;
        Send({e});
        e.kind = Event::Kind::Up;
        e.frame += 3;
        pending_.push_back(e);
    }

    RunConfig config_;
    const Start& start_;
    LeadIn leadIn_;
    long randomStart_ = -1;  // the random play's first frame; -1 during the lead-in
    Gestures gestures_;
    std::ofstream record_;
    std::set<std::string> visited_;
    View last_;
    long lastFrame_ = 0;
    long fadeFrames_ = 0, videoFrames_ = 0;
    long wayStart_ = 0;
    int step_ = 0, taps_ = 0, wayOnTaps_ = 0, otherTaps_ = 0;
    std::vector<Event> pending_;
    bool home_ = false;
    bool stalledFight_ = false;
    std::string lock_;
    std::string scene_;
};

}  // namespace

// Derives the whole setup from the seed. Seed 14 gives ad 14 % 4 = 2, "fail"; ab (14 / 4) % 6 = 3,
// "C"; and developer on, as 14 % 3 = 2. Seed 5 would get "A", but its start,
// win-level-12-invitation, asks for "B" and wins.
RunConfig ConfigForSeed(uint32_t seed, long frames) {
    RunConfig c;
    c.seed = seed;
    c.frames = frames;
    c.ad = kAds[seed % std::size(kAds)];
    c.ab = kAbs[(seed / std::size(kAds)) % std::size(kAbs)];
    if (const char* ab = StartForSeed(seed).ab) c.ab = ab;
    c.developer = seed % 3 == 2;
    return c;
}

// Each flag brings its own leading space, so the result can be appended straight to a command
// line, as the Driver does in the recording's header.
std::string GameFlags(const RunConfig& c) {
    std::string f;
    if (!c.ad.empty()) f += " --ad " + c.ad;
    if (!c.ab.empty()) f += " --ab " + c.ab;
    if (c.developer) f += " --developer";
    return f;
}

int RunOne(const RunConfig& config) {
    fs::create_directories(config.dir);
    const Start& start = StartForSeed(config.seed);
    const std::string store = (fs::path(config.dir) / "prefs.db").string();
    // The store is prepared and copied before RunApp, because the game writes to this file as it
    // plays and a replay needs its first state.
    PresetStore(start, store);
    if (start.level > 0) {
        std::error_code ec;
        // With an error code the call reports failure without throwing, so a failed copy costs the
        // replay its store but does not stop the run.
        fs::copy_file(store, fs::path(config.dir) / kStartStore, fs::copy_options::overwrite_existing, ec);
    }
    Driver driver(config);
    AppOptions options;
    options.headless = true;
    // The limit has 2 * 20 = 40 spare frames beyond the phases, so that WayHome can run out of
    // time and name the reason before the app stops by itself.
    options.frames = config.frames + config.wayHomeFrames + 2 * kWayStep +
                     (start.fight == Start::Fight::None ? 0 : static_cast<long>(LeadIn::kBudget));
    options.seed = config.seed;
    options.seedSet = true;
    options.prefsPath = store;
    options.adMode = config.ad;
    options.abType = config.ab;
    options.developer = config.developer;
    options.onWorldReady = [&driver] {
        SetRunClock();
        driver.Install();
    };
    // RunApp plays the whole run before Finish is entered, so Finish reads the Driver's final
    // state.
    return driver.Finish(RunApp(options));
}

}  // namespace monkey
