#pragma once
// Local stand-in for the publisher's client kit: initialisation with loaded and ready events,
// integer remote settings by key, level notifications and the privacy page. Events come on the
// main thread at the start of a frame: loaded on the frame after Initialize, ready a few frames
// later (counted in frames, so a run stays a pure function of its input). Tests and the command
// line set the remote values; the notifications are recorded for tests and written to the log.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

class PublisherService {
public:
    enum class RemoteError { None, NoInternet, ServerError };
    enum class LevelEvent { Started, Completed, Failed };
    struct LevelNotice {
        LevelEvent kind;
        int64_t level;
    };

    static int SubscribeLoaded(std::function<void(bool success, RemoteError error)> handler);
    static int SubscribeReady(std::function<void()> handler);
    static void Unsubscribe(int id);

    // Starts the service: loaded arrives on the next frame, ready after the ready delay.
    static void Initialize();
    // Frames from Initialize to the ready event (2 by default, at least 1).
    static void SetReadyDelayFrames(int frames);
    static bool IsInitialized();
    static bool IsReady();

    static void SetRemoteInt(const std::string& key, int value);
    static void ClearRemote(const std::string& key);
    static int GetRemoteInt(const std::string& key, int defaultValue);
    // Holds the ready event back (a service that never answers); Initialize still reports loaded.
    static void SetHoldReady(bool hold);

    static void NotifyLevelStarted(int64_t level);
    static void NotifyLevelCompleted(int64_t level, std::function<void()> done);
    static void NotifyLevelFailed(int64_t level, std::function<void()> done);
    static void ShowPrivacyPolicy();

    static const std::vector<LevelNotice>& LevelNotices();
    static int PrivacyPageOpens();
    static int InitializeCount();

    static const char* RemoteErrorName(RemoteError e);
};

}  // namespace engine
