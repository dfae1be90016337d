#pragma once
// Local stand-in for the ad-mediation client: rewarded videos shown by placement name, an
// availability query and the client's rewarded-video events. Events come on the main thread at
// the start of a frame, timed in unscaled time (whole frames in a headless run, so a run stays a
// pure function of its input). An open video is a full-screen panel (RewardedVideoPanel) with a
// countdown and a close button that takes every touch while it is up. Tests and the command
// line choose whether a video is ready, fails to show, or is closed without a reward.
#include <functional>
#include <string>
#include <vector>

namespace engine {

struct AdPlacement {
    std::string name;
    std::string ToString() const { return "placement: " + name; }
};

struct AdError {
    int code = 0;
    std::string description;
    std::string ToString() const { return "code: " + std::to_string(code) + ", description: " + description; }
};

class AdMediation {
public:
    enum class Mode { Ready, None, Fail, Close };

    // What the client's rewarded-video events call; any may be left empty.
    struct Listener {
        std::function<void()> opened;
        std::function<void(const AdPlacement&)> clicked;
        std::function<void()> closed;
        std::function<void(bool)> availabilityChanged;
        std::function<void()> started;
        std::function<void()> ended;
        std::function<void(const AdPlacement&)> rewarded;
        std::function<void(const AdError&)> showFailed;
    };

    // Ready: a video is available and plays to its reward; None: never available; Fail:
    // available, but showing it fails; Close: it plays, then closes without a reward.
    static void SetMode(Mode mode);
    static Mode GetMode();
    // Parses "ready", "none", "fail" or "close"; false (mode unchanged) for anything else.
    static bool SetMode(const std::string& mode);
    // Unscaled seconds a shown video plays before it rewards and closes (3 by default).
    static void SetVideoLength(float seconds);
    // With manual finish a shown video stays open until FinishVideo or CloseVideo.
    static void SetManualFinish(bool manual);

    static int Subscribe(Listener listener);
    static void Unsubscribe(int id);

    static bool IsRewardedVideoAvailable();
    static void ShowRewardedVideo(const std::string& placementName);
    static void OnApplicationPause(bool paused);

    // Test and developer controls.
    // From the request that shows a video until it has closed.
    static bool IsVideoOpen();
    static float VideoLength();
    // Unscaled seconds until the open video ends by itself (0 when none is open).
    static float VideoTimeLeft();
    // Ends the open video now: ended, rewarded (when granted) and closed, in that order.
    static void FinishVideo(bool rewarded = true);
    // The viewer closes the open video early (the panel's close button): ended and closed, no reward.
    static void CloseVideo();
    // Placement names of every show request, in order.
    static const std::vector<std::string>& ShowRequests();
    static bool IsPaused();
};

}  // namespace engine
