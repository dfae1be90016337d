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
#include "battle/MainScene.h"
#include "battle/fighter/CharacterScript.h"
#include "engine/AdMediation.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Screen.h"
#include "engine/ToolkitButton.h"
#include "engine/render/Camera.h"
#include "framework/GameManager.h"
#include "framework/SceneManager.h"
#include "framework/Scene_MainGame.h"
#include "monkey/Gestures.h"
#include "presentation/DM.h"

namespace monkey {

namespace fs = std::filesystem;
using engine::Vector2;

namespace {

// Before the Input module's hook, so what the monkey sends at frame N is seen in frame N, as a
// script's events are.
constexpr int kMonkeyHookOrder = engine::HookOrder::Input - 50;
constexpr long kProgressEvery = 30;
// A fade or a full-screen cover that lasts this long has no end.
constexpr long kFadeLimit = 1800;
constexpr long kVideoLimit = 3600;
// The way home: one step (a back key or a button tap) every so many frames.
constexpr long kWayStep = 20;

const char* const kAds[] = {"ready", "none", "fail", "close"};
const char* const kAbs[] = {"", "A", "B", "C", "D", "E"};

struct Button {
    std::string name;  // the object's path, for reports and for the way home's order
    Vector2 at;
};

std::string PathOf(const engine::GameObject* go) {
    std::string path = go->name();
    for (const engine::Transform* t = go->transform()->parent(); t; t = t->parent())
        path = t->gameObject()->name() + "/" + path;
    return path;
}

// The buttons a finger can press now, in the world's order.
std::vector<Button> VisibleButtons() {
    std::vector<Button> out;
    const Vector2 screen{static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
    engine::Engine::Get().ForEachActiveInOrder([&](engine::GameObject* go) {
        const auto* b = go->GetComponent<engine::ToolkitButton>();
        engine::Camera* cam = b && b->enabled() ? (b->uiCamera ? b->uiCamera.get() : engine::Camera::main()) : nullptr;
        if (cam) {
            const engine::Vector3 s = cam->WorldToScreenPoint(go->transform()->position());
            if (s.x >= 0 && s.y >= 0 && s.x < screen.x && s.y < screen.y) out.push_back({PathOf(go), {s.x, s.y}});
        }
        return false;  // on through every object
    });
    return out;
}

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Buttons that read as a way on come first on the way home.
bool LooksLikeWayOn(const std::string& path) {
    const std::string leaf = Lower(path.substr(path.rfind('/') + 1));
    for (const char* word :
         {"back", "close", "return", "next", "ok", "play", "skip", "yes", "home", "continue", "claim", "fight", "attack"})
        if (leaf.find(word) != std::string::npos) return true;
    return false;
}

struct Screen {
    bool gameUp = false;  // the game scene is running (past the loading scene)
    GameManager::StateType state = GameManager::StateType::TITLE;
    size_t layers = 0;
    bool fade = false;
    bool video = false;
    bool dialog = false;
    std::string topLayer;  // the object whose layer the back key talks to
    bool baseLayer = true;  // no layer over the main game's own (which ignores the back key)

    static Screen Now() {
        Screen s;
        GameManager* gm = GameManager::instance.get();
        SceneManager* sm = SceneManager::instance.get();
        s.gameUp = gm != nullptr && sm != nullptr;
        if (gm) s.state = gm->CurrentState();
        if (sm) {
            s.layers = sm->LayerCount();
            s.fade = sm->GetFadeFlg();
            if (engine::Component* top = sm->GetNowLayerCloseCallBack().target()) {
                s.topLayer = top->gameObject()->name();
                s.baseLayer = dynamic_cast<Scene_MainGame*>(top) != nullptr;
            }
        }
        s.video = engine::AdMediation::IsVideoOpen();
        if (DM* dm = DM::instance.get()) s.dialog = dm->IsOpen();
        return s;
    }
    // The hub with nothing over it: the place every run must get back to.
    bool Home() const {
        return gameUp && state == GameManager::StateType::DRAW && !fade && !video && !dialog && baseLayer;
    }
    std::string Name() const { return gameUp ? GameManager::StateName(state) : "LOADING"; }
    std::string Describe() const {
        std::string d = Name();
        if (layers) d += " layers=" + std::to_string(layers) + "(" + topLayer + ")";
        if (fade) d += " fade";
        if (video) d += " video";
        if (dialog) d += " dialog";
        return d;
    }
};

// Where the fighters are, for a report from the fight.
std::string FightState() {
    MainScene* battle = engine::Engine::Get().FindFirstActive<MainScene>();
    if (!battle) return "";
    auto where = [](const CharacterScript* c) {
        if (!c) return std::string(" none");
        const engine::Vector3 p = c->transform()->localPosition();
        char buf[128];
        std::snprintf(buf, sizeof buf, " (%.2f, %.2f) state %d%s%s%s%s", static_cast<double>(p.x), static_cast<double>(p.y),
                      static_cast<int>(c->State), c->IsFall ? " falling" : "", c->IsStiffen ? " stiff" : "",
                      c->isKockback ? " knocked" : "", c->ActionGate() ? "" : " no-actions");
        return std::string(buf);
    };
    std::string s = "; fighter" + where(battle->myChara.get()) + "; enemies";
    for (const auto& e : battle->enemyCharas) s += where(e.get());
    return s;
}

class Driver {
public:
    explicit Driver(const RunConfig& c)
        : config_(c),
          gestures_(c.seed, {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())}),
          record_((fs::path(c.dir) / "monkey.input").string()) {
        record_ << "# monkey seed " << c.seed << ": replay with inkblade --headless --seed " << c.seed << GameFlags(c)
                << " --prefs <fresh folder>/prefs.db --input <this file>\n";
    }

    void Install() {
        engine::Engine::Get().AddHook(engine::FramePhase::EarlyUpdate, kMonkeyHookOrder, [this] { OnFrame(); });
    }

    int Finish(int gameCode) {
        record_.flush();
        std::string seen;
        for (const std::string& s : visited_) seen += " " + s;
        if (gameCode != 0) {
            std::printf("monkey: seed %u: the game ended with code %d at frame %ld on %s\n", config_.seed, gameCode,
                        lastFrame_, last_.Describe().c_str());
            return gameCode;
        }
        if (home_) {
            std::printf("monkey: seed %u: home at frame %ld; screens:%s\n", config_.seed, lastFrame_, seen.c_str());
            std::fflush(stdout);
            return 0;
        }
        if (lock_.empty() && lastFrame_ < config_.frames + config_.wayHomeFrames) {
            // Only the game asks to quit before the last frame (a developer's data wipe does).
            std::printf("monkey: seed %u: the game quit itself at frame %ld on %s; screens:%s\n", config_.seed, lastFrame_,
                        last_.Describe().c_str(), seen.c_str());
            std::fflush(stdout);
            return 0;
        }
        if (lock_.empty()) lock_ = "the run ended before the way home was done, on " + last_.Describe();
        std::printf("monkey: seed %u: %s at frame %ld: %s; screens:%s\n", config_.seed,
                    stalledFight_ ? "FIGHT STALLED" : "SOFT LOCK", lastFrame_, lock_.c_str(), seen.c_str());
        std::printf("monkey: %s\n", scene_.c_str());
        std::fflush(stdout);
        return stalledFight_ ? kFightStalled : kSoftLock;
    }

private:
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
        const Screen now = Screen::Now();
        lastFrame_ = frame;
        last_ = now;
        visited_.insert(now.Name());
        fadeFrames_ = now.fade ? fadeFrames_ + 1 : 0;
        videoFrames_ = now.video ? videoFrames_ + 1 : 0;
        if (frame % kProgressEvery == 0) {
            std::printf("frame %ld %s\n", frame, now.Describe().c_str());
            std::fflush(stdout);
        }
        if (home_ || !lock_.empty()) return;
        if (fadeFrames_ > kFadeLimit) return Stop("the fade has not ended in " + std::to_string(kFadeLimit) + " frames, on " + now.Describe());
        if (videoFrames_ > kVideoLimit)
            return Stop("the video cover has not closed in " + std::to_string(kVideoLimit) + " frames, on " + now.Describe());

        if (frame < config_.frames) {
            std::vector<Vector2> targets;
            if (now.gameUp)
                for (const Button& b : VisibleButtons()) targets.push_back(b.at);
            Send(gestures_.Step(static_cast<uint64_t>(frame), targets, engine::Input::isTextInputActive()));
            return;
        }
        if (frame == config_.frames) {
            Send(gestures_.ReleaseAll(static_cast<uint64_t>(frame)));
            wayStart_ = frame;
            return;
        }
        WayHome(frame, now);
    }

    // Back key, button, button, back key, ... with the buttons that read as a way on first,
    // until the hub shows with nothing over it.
    void WayHome(long frame, const Screen& now) {
        if (now.Home()) {
            home_ = true;
            engine::Engine::Get().quitRequested = true;
            return;
        }
        if (frame - wayStart_ > config_.wayHomeFrames && now.state == GameManager::StateType::BATTLE) {
            stalledFight_ = true;
            return Stop("the fight has not ended in " + std::to_string(config_.wayHomeFrames) +
                        " frames of attacks, jumps and guards, on " + now.Describe());
        }
        if (frame - wayStart_ > config_.wayHomeFrames)
            return Stop("no way back to the hub in " + std::to_string(config_.wayHomeFrames) + " frames, stuck on " +
                        now.Describe());
        std::vector<Event> due;
        for (auto it = pending_.begin(); it != pending_.end();)
            if (it->frame <= static_cast<uint64_t>(frame)) {
                due.push_back(*it);
                due.back().frame = static_cast<uint64_t>(frame);
                it = pending_.erase(it);
            } else {
                ++it;
            }
        Send(due);
        if ((frame - wayStart_) % kWayStep != 1 || !pending_.empty()) return;
        Event e;
        e.frame = static_cast<uint64_t>(frame);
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
    Gestures gestures_;
    std::ofstream record_;
    std::set<std::string> visited_;
    Screen last_;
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

RunConfig ConfigForSeed(uint32_t seed, long frames) {
    RunConfig c;
    c.seed = seed;
    c.frames = frames;
    c.ad = kAds[seed % std::size(kAds)];
    c.ab = kAbs[(seed / std::size(kAds)) % std::size(kAbs)];
    c.developer = seed % 3 == 2;
    return c;
}

std::string GameFlags(const RunConfig& c) {
    std::string f;
    if (!c.ad.empty()) f += " --ad " + c.ad;
    if (!c.ab.empty()) f += " --ab " + c.ab;
    if (c.developer) f += " --developer";
    return f;
}

int RunOne(const RunConfig& config) {
    fs::create_directories(config.dir);
    Driver driver(config);
    AppOptions options;
    options.headless = true;
    options.frames = config.frames + config.wayHomeFrames + 2 * kWayStep;
    options.seed = config.seed;
    options.seedSet = true;
    options.prefsPath = (fs::path(config.dir) / "prefs.db").string();
    options.adMode = config.ad;
    options.abType = config.ab;
    options.developer = config.developer;
    options.onWorldReady = [&driver] { driver.Install(); };
    return driver.Finish(RunApp(options));
}

}  // namespace monkey
