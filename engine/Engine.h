#pragma once
// The world: every object, the loaded scenes, the frame loop, routines and delayed calls.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Routine.h"

namespace engine {

class Scene {
public:
    int handle() const { return handle_; }
    const std::string& name() const { return name_; }
    bool isLoaded() const { return loaded_; }

private:
    friend class Engine;
    int handle_ = 0;
    std::string name_;
    bool loaded_ = true;
};

// Progress of an asynchronous scene load. Loading climbs to 0.9 over a few frames (one slice of
// the scene's preparation a frame, when it has one), then waits for allowSceneActivation before
// it builds the scene and reports done.
class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation = true;

private:
    friend class Engine;
    std::string scene_;
    float progress_ = 0.0f;
    size_t prepared_ = 0;
    bool done_ = false;
};

// The phases of a frame, in the order they run. Pose, Physics and Contacts run once per fixed
// step, after every component's FixedUpdate: posing (puppets, held swords) puts this step's pose
// in place, the physics step moves the world, and contacts are reported from the stepped world.
enum class FramePhase {
    EarlyUpdate,
    Pose,
    Physics,
    Contacts,
    Update,
    LateUpdate,
    Render,
    EndOfFrame,
    FixedStep = Physics,  // the physics step's older name
};

// Where each engine module's hook runs within its phase: lower first, ties in the order they
// were added. One table, so the frame's order never depends on which module was used first.
namespace HookOrder {
inline constexpr int Input = -100;       // EarlyUpdate: this frame's touches and keys before anything reads them
inline constexpr int Publisher = -50;    // EarlyUpdate: service stand-ins deliver their events
inline constexpr int Ads = -40;
inline constexpr int Default = 0;
inline constexpr int Keyboard = -10;     // Update: typed text before the tweens run
inline constexpr int DelayTweens = 10;   // Update
inline constexpr int KeyTweens = 20;     // Update
inline constexpr int Renderers = 0;      // LateUpdate ticks, Render draws
inline constexpr int PhysicsStep = 0;    // Physics
inline constexpr int Contacts = 0;       // Contacts
}  // namespace HookOrder

class Engine {
public:
    static Engine& Get();
    // A fresh, empty world (tests and the program start).
    static void Reset();

    // One frame of unscaledDelta seconds (headless runs always pass 1/60).
    void Step(float unscaledDelta = kFrameTime);
    static constexpr float kFrameTime = 1.0f / 60.0f;

    // Objects.
    GameObject* CreateObject(std::string name, Transform* parent);
    GameObject* CreateTemplate(std::string name);
    GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr, bool worldPositionStays = false);
    GameObject* Instantiate(const GameObject* original, Vector3 position, Quaternion rotation, Transform* parent = nullptr);
    void Destroy(Object* object, float delay = 0.0f);
    void DontDestroyOnLoad(GameObject* go);
    template <class T>
    T* FindFirstActive() const {
        T* found = nullptr;
        ForEachActiveInOrder([&](GameObject* go) {
            if (auto* t = go->GetComponent<T>()) {
                found = t;
                return true;
            }
            return false;
        });
        return found;
    }
    template <class T>
    std::vector<T*> FindAllActive() const {
        std::vector<T*> out;
        ForEachActiveInOrder([&](GameObject* go) {
            for (auto* t : go->GetComponents<T>()) out.push_back(t);
            return false;
        });
        return out;
    }
    // Visits active objects of the loaded scenes in scene order, depth first; stop by returning true.
    void ForEachActiveInOrder(const std::function<bool(GameObject*)>& visit) const;
    std::vector<GameObject*> RootObjects(const Scene* scene) const;

    // Scenes: builders registered by name, loaded by name.
    using SceneBuilder = std::function<void()>;
    void RegisterScene(const std::string& name, SceneBuilder builder);
    // Work a scene's builder would otherwise do at once (painting art, making sounds), in slices
    // that an asynchronous load runs one a frame while it climbs, so the wait before activation
    // is spent on it. Each slice must be safe to run again: a plain LoadScene skips them all.
    void RegisterScenePreparation(const std::string& name, std::vector<std::function<void()>> slices);
    bool HasScene(const std::string& name) const;
    // Unloads every scene except the survivors of scene loads, then builds the named one.
    bool LoadScene(const std::string& name);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    Scene* activeScene() const { return activeScene_; }
    Scene* persistentScene() const { return persistent_.get(); }
    std::vector<Scene*> loadedScenes() const;

    // Hooks that engine modules (physics, tweens, input, rendering) run each frame, sorted by
    // phase, then order (HookOrder), then when they were added.
    int AddHook(FramePhase phase, int order, std::function<void()> fn);
    int AddHook(FramePhase phase, std::function<void()> fn) { return AddHook(phase, HookOrder::Default, std::move(fn)); }
    void RemoveHook(int id);

    // Time.
    float deltaTime() const { return inFixed_ ? fixedDeltaTime_ : deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    float timeScale() const { return timeScale_; }
    void set_timeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
    double time() const { return time_; }
    double unscaledTime() const { return unscaledTime_; }
    float fixedDeltaTime() const { return fixedDeltaTime_; }
    uint64_t frameCount() const { return frameCount_; }
    bool inFixedStep() const { return inFixed_; }

    // Application-level settings and events.
    int targetFrameRate = 60;
    int vSyncCount = 1;
    bool gyroEnabled = true;
    bool compassEnabled = true;
    bool quitRequested = false;
    void SendApplicationFocus(bool focused);
    void SendApplicationPause(bool paused);

    // Routines and delayed calls (used by Component).
    RoutineHandle StartRoutine(Component* owner, Routine routine);
    void StopRoutine(RoutineHandle h);
    void StopRoutinesOf(const Component* owner);
    bool IsRoutineRunning(RoutineHandle h) const;
    void AddInvoke(Component* owner, std::string_view method, float delay, float rate);
    void CancelInvokes(const Component* owner, std::string_view method, bool all);
    bool IsInvoking(const Component* owner, std::string_view method) const;

    // Internal, for GameObject and Component.
    void OnComponentAttached(GameObject* go, Component* c);
    void ActivationChanged(GameObject* go);
    void ComponentEnabledChanged(Component* c);
    bool IsLive(const GameObject* go) const;
    size_t objectCount() const { return objects_.size(); }
    Scene* SceneOf(int handle) const;

    // Per-world state of an engine module (physics world, tweens, input), made on first use and
    // freed after every object when the world is reset.
    template <class T>
    T& Module() {
        for (auto& m : modules_)
            if (m.type == &typeid(T)) return *static_cast<T*>(m.ptr.get());
        modules_.push_back({&typeid(T), std::shared_ptr<void>(new T(), [](void* p) { delete static_cast<T*>(p); })});
        return *static_cast<T*>(modules_.back().ptr.get());
    }
    template <class T>
    T* FindModule() {
        for (auto& m : modules_)
            if (m.type == &typeid(T)) return static_cast<T*>(m.ptr.get());
        return nullptr;
    }
    bool inFrame() const { return inFrame_; }
    uint64_t fixedStepCount() const { return fixedStepCount_; }

    ~Engine();

private:
    Engine();
    struct RoutineState;
    struct InvokeState;
    struct Hook {
        int id;
        FramePhase phase;
        int order;
        std::function<void()> fn;
    };

    void RunStarts();
    void RunHooks(FramePhase phase);
    void ResumeRoutines(WaitKind kind);
    void TickInvokes();
    void FlushDestroyed();
    void TickDelayedDestroys();
    void Awaken(GameObject* go);
    void AwakeComponent(Component* c);
    void RefreshActivation(GameObject* go, bool wasActive);
    void DestroyNow(GameObject* go);
    void CollectSubtree(GameObject* go, std::vector<GameObject*>& out) const;
    GameObject* CloneDetached(const GameObject* original);
    void Attach(GameObject* root, Transform* parent);
    GameObject* CloneTree(const GameObject* src, Transform* parent, int sceneHandle, CloneContext& ctx);
    Scene* NewScene(const std::string& name);
    void UnloadScene(Scene* s);
    void TickAsyncLoads();

    struct ModuleSlot {
        const std::type_info* type;
        std::shared_ptr<void> ptr;
    };
    std::vector<ModuleSlot> modules_;  // declared first: freed after the objects
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> live_;  // awoken components in creation order; null once removed
    // Subsets of live_ in the same order: those whose class has its own FixedUpdate, Update and
    // LateUpdate, and those not started yet. Null once removed, like live_.
    enum Phase { kFixedPhase, kUpdatePhase, kLatePhase, kStartPhase, kPhaseCount };
    std::vector<Component*> phases_[kPhaseCount];
    // Removed slots in live_ (and the per-callback lists), and removed or started ones in the
    // start list: each list is closed up once they are an eighth of it, not on every frame.
    size_t holes_ = 0, startsGone_ = 0;
    // What the last start pass saw: a waiting component comes to run only when an object is
    // woken (GameObject::wakeEpoch) or a component is enabled, so while neither has happened
    // since, only the components listed after `startsChecked_` can start.
    size_t startsChecked_ = 0;
    uint64_t startsEpoch_ = 0, startsEnables_ = 0;
    uint64_t enables_ = 0;  // bumped whenever a component's enabled flag is set
    static bool Runs(const Component* c);
    void Unlist(Component* c);
    void CloseHoles();
    template <class Call>
    void RunPhase(Phase phase, Call call);
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> persistent_;
    Scene* activeScene_ = nullptr;
    int nextSceneHandle_ = 2;
    uint64_t nextOrder_ = 1;
    std::vector<std::pair<std::string, SceneBuilder>> sceneBuilders_;
    std::vector<std::pair<std::string, std::vector<std::function<void()>>>> scenePreparations_;
    std::vector<std::shared_ptr<AsyncOperation>> asyncLoads_;
    std::vector<std::unique_ptr<RoutineState>> routines_;
    std::vector<std::unique_ptr<InvokeState>> invokes_;
    std::vector<Hook> hooks_;
    int nextHookId_ = 1;
    uint64_t hooksChanged_ = 0;  // bumped on every insertion, so a running pass can find its place again
    uint64_t nextRoutineId_ = 1;
    struct DelayedDestroy {
        RefBase target;
        double at;
    };
    std::vector<DelayedDestroy> delayedDestroys_;
    std::vector<Object*> pendingDestroy_;

    float deltaTime_ = 0, unscaledDeltaTime_ = 0, timeScale_ = 1, fixedDeltaTime_ = 1.0f / 60.0f;
    double time_ = 0, unscaledTime_ = 0, fixedAccumulator_ = 0;
    uint64_t frameCount_ = 0;
    uint64_t fixedStepCount_ = 0;
    bool inFixed_ = false;
    bool inFrame_ = false;
    std::string pendingScene_;
    void DoLoadScene(const std::string& name);
};

// Shorthands used throughout the game.
inline GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr, bool worldPositionStays = false) {
    return Engine::Get().Instantiate(original, parent, worldPositionStays);
}
inline GameObject* Instantiate(const GameObject* original, Vector3 position, Quaternion rotation, Transform* parent = nullptr) {
    return Engine::Get().Instantiate(original, position, rotation, parent);
}
inline void Destroy(Object* object, float delay = 0.0f) { Engine::Get().Destroy(object, delay); }
inline void DontDestroyOnLoad(GameObject* go) { Engine::Get().DontDestroyOnLoad(go); }
template <class T>
T* FindFirstActive() {
    return Engine::Get().FindFirstActive<T>();
}

struct Time {
    static float deltaTime() { return Engine::Get().deltaTime(); }
    static float unscaledDeltaTime() { return Engine::Get().unscaledDeltaTime(); }
    static float timeScale() { return Engine::Get().timeScale(); }
    static void set_timeScale(float s) { Engine::Get().set_timeScale(s); }
    static float time() { return static_cast<float>(Engine::Get().time()); }
    static float unscaledTime() { return static_cast<float>(Engine::Get().unscaledTime()); }
    static float realtimeSinceStartup() { return static_cast<float>(Engine::Get().unscaledTime()); }
    static float fixedDeltaTime() { return Engine::Get().fixedDeltaTime(); }
    static uint64_t frameCount() { return Engine::Get().frameCount(); }
};

}  // namespace engine
