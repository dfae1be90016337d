/*
 * Simulates rewarded videos, with the listeners, a queue of timed events and the open video's data
 * kept in one engine module. ShowRewardedVideo marks the video open and queues its opening events;
 * Deliver, hooked into early update, fires what is due and calls Finish when the playing time is
 * over. Finish also serves the manual controls. Touch input stays blocked from the opening event
 * until Finish.
 */
#include "engine/AdMediation.h"

#include <algorithm>
#include <utility>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/RewardedVideoPanel.h"

namespace engine {

namespace {

struct AdMediationState {
    AdMediation::Mode mode = AdMediation::Mode::Ready;
    float videoLength = 3.0f;
    bool manualFinish = false;
    std::vector<std::pair<int, AdMediation::Listener>> listeners;
    int nextId = 1;
    bool open = false;
    bool rewardPending = false;
    double finishAt = 0.0;
    std::string placement;
    std::vector<std::string> requests;
    bool paused = false;
    Ref<GameObject> panel;
    struct Pending {
        double at;
        std::function<void()> fire;
    };
    std::vector<Pending> pending;

    AdMediationState() {
        // The hook captures this, so the state must keep its address for as long as the hook can
        // run.
        Engine::Get().AddHook(FramePhase::EarlyUpdate, HookOrder::Ads, [this] { Deliver(); });
    }

    // Because the loop walks a copy, a listener removed by a handler still gets the current event,
    // and one added waits for the next.
    template <class F>
    void Emit(F&& call) {
        auto copy = listeners;  // a handler may subscribe or unsubscribe
        for (auto& [id, l] : copy) call(l);
    }
    void Queue(std::function<void()> fire, double delay = 0.0) {
        pending.push_back({Engine::Get().unscaledTime() + delay, std::move(fire)});
    }
    void Deliver() {
        double now = Engine::Get().unscaledTime();
        // The small tolerance lets a frame whose summed time falls a hair short of finishAt still
        // end the video, instead of one frame later.
        if (open && !manualFinish && now >= finishAt - 1e-6) Finish(rewardPending);
        for (size_t i = 0; i < pending.size();) {
            if (pending[i].at <= now) {
                // The entry is moved out and erased before it runs, since its handler may queue
                // more events or finish the video, which empties the list. Indexing with a fresh
                // size check survives both.
                auto fire = std::move(pending[i].fire);
                pending.erase(pending.begin() + static_cast<long>(i));
                fire();
            } else {
                ++i;
            }
        }
    }
    void Finish(bool reward) {
        if (!open) return;
        // Cleared before any event fires, so a handler that calls FinishVideo again returns at
        // once and one that shows another video is not refused.
        open = false;
        // Whatever is still queued (the opened event) comes first.
        auto queued = std::move(pending);
        pending.clear();
        // These fire whatever their time. If FinishVideo follows the request directly, this is
        // where the panel opens and input is blocked, so the cleanup has to come after it.
        for (auto& e : queued) e.fire();
        if (panel) Engine::Get().Destroy(panel.get());
        panel = nullptr;
        Input::SetBlocked(false);
        // Copied because a handler of the ended event may show another video, which overwrites
        // placement before the reward is reported.
        AdPlacement p{placement};
        Emit([](auto& l) { if (l.ended) l.ended(); });
        if (reward) Emit([&](auto& l) { if (l.rewarded) l.rewarded(p); });
        Emit([](auto& l) { if (l.closed) l.closed(); });
    }
};

AdMediationState& State() { return Engine::Get().Module<AdMediationState>(); }

}  // namespace

void AdMediation::SetMode(Mode mode) {
    auto& s = State();
    bool wasAvailable = IsRewardedVideoAvailable();
    s.mode = mode;
    bool available = IsRewardedVideoAvailable();
    // Ready to Fail sends nothing, as both count as available; Ready to None queues false. While a
    // video is open both readings are false, so no event goes out.
    if (wasAvailable != available)
        s.Queue([available] { State().Emit([&](auto& l) { if (l.availabilityChanged) l.availabilityChanged(available); }); });
}

AdMediation::Mode AdMediation::GetMode() { return State().mode; }

bool AdMediation::SetMode(const std::string& mode) {
    if (mode == "ready") SetMode(Mode::Ready);
    else if (mode == "none") SetMode(Mode::None);
    else if (mode == "fail") SetMode(Mode::Fail);
    else if (mode == "close") SetMode(Mode::Close);
    else return false;
    return true;
}

void AdMediation::SetVideoLength(float seconds) { State().videoLength = std::max(0.0f, seconds); }
void AdMediation::SetManualFinish(bool manual) { State().manualFinish = manual; }

int AdMediation::Subscribe(Listener listener) {
    auto& s = State();
    s.listeners.emplace_back(s.nextId, std::move(listener));
    // Ids start at 1 and are not reused after Unsubscribe.
    return s.nextId++;
}

void AdMediation::Unsubscribe(int id) {
    auto& l = State().listeners;
    l.erase(std::remove_if(l.begin(), l.end(), [id](auto& e) { return e.first == id; }), l.end());
}

bool AdMediation::IsRewardedVideoAvailable() {
    auto& s = State();
    return s.mode != Mode::None && !s.open;
}

void AdMediation::ShowRewardedVideo(const std::string& placementName) {
    auto& s = State();
    // Recorded before the checks, so refused and failing requests are listed too.
    s.requests.push_back(placementName);
    if (s.mode == Mode::None || s.open) {
        s.Queue([] { State().Emit([](auto& l) { if (l.showFailed) l.showFailed(AdError{509, "No ads to show"}); }); });
        return;
    }
    if (s.mode == Mode::Fail) {
        s.Queue([] { State().Emit([](auto& l) { if (l.showFailed) l.showFailed(AdError{520, "Video failed to play"}); }); });
        return;
    }
    // Set at the request, not when the panel appears, so a second request in the same frame is
    // refused.
    s.open = true;
    s.rewardPending = s.mode != Mode::Close;
    s.placement = placementName;
    // The length is fixed here: a request at 10.0 with 3 seconds ends at 13.0, even if
    // SetVideoLength is called meanwhile.
    s.finishAt = Engine::Get().unscaledTime() + s.videoLength;
    s.Queue([] {
        // From the frame it opens the video covers the screen and takes every touch.
        auto& st = State();
        if (!st.panel) st.panel = RewardedVideoPanel::Open();
        Input::SetBlocked(true);
        st.Emit([](auto& l) { if (l.opened) l.opened(); });
        State().Emit([](auto& l) { if (l.started) l.started(); });
    });
}

void AdMediation::OnApplicationPause(bool paused) { State().paused = paused; }

bool AdMediation::IsVideoOpen() { return State().open; }
float AdMediation::VideoLength() { return State().videoLength; }
float AdMediation::VideoTimeLeft() {
    auto& s = State();
    if (!s.open) return 0;
    return static_cast<float>(std::max(0.0, s.finishAt - Engine::Get().unscaledTime()));
}
void AdMediation::FinishVideo(bool rewarded) { State().Finish(rewarded); }
void AdMediation::CloseVideo() { State().Finish(false); }
const std::vector<std::string>& AdMediation::ShowRequests() { return State().requests; }
bool AdMediation::IsPaused() { return State().paused; }

}  // namespace engine
