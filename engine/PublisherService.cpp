/*
 * Counts frames to deliver a loaded and then a ready event, and answers the other calls straight
 * from one shared PublisherState. Initialize sets the pending flags and the countdown; the hook
 * registered for EarlyUpdate runs Deliver, which calls the handlers. Subscribe before the event is
 * delivered, as nothing is replayed to a late handler. Remote values, notices and counters live in
 * the same state and change at once.
 */
#include "engine/PublisherService.h"

#include <algorithm>
#include <utility>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine {

namespace {

struct PublisherState {
    std::vector<std::pair<int, std::function<void(bool, PublisherService::RemoteError)>>> loaded;
    std::vector<std::pair<int, std::function<void()>>> ready;
    int nextId = 1;
    bool initialized = false;
    bool isReady = false;
    bool holdReady = false;
    bool loadedPending = false;
    bool readyPending = false;
    int readyDelayFrames = 2;
    int readyIn = 0;
    int initializeCount = 0;
    int privacyOpens = 0;
    std::map<std::string, int> remote;
    std::vector<PublisherService::LevelNotice> notices;

    PublisherState() {
        // The hook captures this, so the state must stay at one address for as long as the hook
        // can run.
        Engine::Get().AddHook(FramePhase::EarlyUpdate, HookOrder::Publisher, [this] { Deliver(); });
    }
    void Deliver() {
        if (loadedPending) {
            loadedPending = false;
            // A copy, so a handler may subscribe or unsubscribe during the loop; one removed
            // meanwhile still gets this call.
            auto l = loaded;
            for (auto& [id, fn] : l) fn(true, PublisherService::RemoteError::None);
        }
        // The order of the tests matters: a hold stops the countdown before the decrement. With
        // readyIn at 2 the first call leaves 1 and returns, the second reaches 0 and goes on; with
        // 1, ready follows loaded in the same call.
        if (!readyPending || holdReady || --readyIn > 0) return;
        readyPending = false;
        // Set before the handlers run, so IsReady is already true inside them.
        isReady = true;
        Log::Service("Publisher stand-in: ready");
        auto r = ready;
        for (auto& [id, fn] : r) fn();
    }
};

PublisherState& State() { return Engine::Get().Module<PublisherState>(); }

}  // namespace

int PublisherService::SubscribeLoaded(std::function<void(bool, RemoteError)> handler) {
    auto& s = State();
    s.loaded.emplace_back(s.nextId, std::move(handler));
    return s.nextId++;
}

int PublisherService::SubscribeReady(std::function<void()> handler) {
    auto& s = State();
    s.ready.emplace_back(s.nextId, std::move(handler));
    return s.nextId++;
}

// Both lists draw their ids from nextId, so one id cannot name a handler in each; an unknown id
// removes nothing.
void PublisherService::Unsubscribe(int id) {
    auto& s = State();
    std::erase_if(s.loaded, [id](auto& e) { return e.first == id; });
    std::erase_if(s.ready, [id](auto& e) { return e.first == id; });
}

// A repeated call warns but still arms both events and restarts the countdown.
void PublisherService::Initialize() {
    auto& s = State();
    ++s.initializeCount;
    if (s.initialized) Log::Warning("Publisher stand-in: initialised again");
    s.initialized = true;
    s.loadedPending = true;
    s.readyPending = true;
    s.readyIn = s.readyDelayFrames;
}

// Read by Initialize, so a countdown already running keeps its length.
void PublisherService::SetReadyDelayFrames(int frames) { State().readyDelayFrames = std::max(1, frames); }

bool PublisherService::IsInitialized() { return State().initialized; }
bool PublisherService::IsReady() { return State().isReady; }

void PublisherService::SetRemoteInt(const std::string& key, int value) { State().remote[key] = value; }
void PublisherService::ClearRemote(const std::string& key) { State().remote.erase(key); }

int PublisherService::GetRemoteInt(const std::string& key, int defaultValue) {
    auto& r = State().remote;
    auto it = r.find(key);
    return it == r.end() ? defaultValue : it->second;
}

void PublisherService::SetHoldReady(bool hold) { State().holdReady = hold; }

void PublisherService::NotifyLevelStarted(int64_t level) {
    State().notices.push_back({LevelEvent::Started, level});
    Log::Service("Publisher stand-in: level started " + std::to_string(level));
}

void PublisherService::NotifyLevelCompleted(int64_t level, std::function<void()> done) {
    State().notices.push_back({LevelEvent::Completed, level});
    Log::Service("Publisher stand-in: level completed " + std::to_string(level));
    if (done) done();
}

void PublisherService::NotifyLevelFailed(int64_t level, std::function<void()> done) {
    State().notices.push_back({LevelEvent::Failed, level});
    Log::Service("Publisher stand-in: level failed " + std::to_string(level));
    if (done) done();
}

void PublisherService::ShowPrivacyPolicy() {
    ++State().privacyOpens;
    Log::Service("Publisher stand-in: privacy page opened");
}

// Refers to the live list: a further notice may move its elements.
const std::vector<PublisherService::LevelNotice>& PublisherService::LevelNotices() { return State().notices; }
int PublisherService::PrivacyPageOpens() { return State().privacyOpens; }
int PublisherService::InitializeCount() { return State().initializeCount; }

const char* PublisherService::RemoteErrorName(RemoteError e) {
    switch (e) {
        case RemoteError::None: return "None";
        case RemoteError::NoInternet: return "NoInternet";
        case RemoteError::ServerError: return "ServerError";
    }
    return "None";
}

}  // namespace engine
