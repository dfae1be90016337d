#pragma once
// Developer load tool: puts an artificial processor load on the game for a limited time, on the
// main thread through a routine, on worker threads, or both. Both modes are off unless the scene
// turns them on, and the tool exists only in developer runs.
//
// Threads: the workers (StressWorkers) share only atomics with the main thread: the worker-mode
// switch, their running flag, the stop time and the frame time. The main thread starts them and
// always joins them: when the switch is turned off, after they ended their period themselves,
// and when the tool or the game ends. The tool's output goes to the log, from the main thread.
#include <atomic>
#include <cstdint>
#include <memory>

#include "battle/support/StressWorkers.h"
#include "engine/Component.h"
#include "engine/Routine.h"

class AddStress : public engine::Component {
    ENGINE_COMPONENT(AddStress)
public:
    // Scene settings.
    bool m_addStressOnCoroutine = false;
    CopyableAtomic<bool> m_addStressOnSubThread{false};  // a worker turns it off when the period ends
    int m_workTimeSec = 30;
    int m_threadCalcCnt = 100;
    int m_createThreadCnt = 2;

    AddStress();
    AddStress(const AddStress& o);
    ~AddStress() override;

    void Awake() override { live_ = true; }
    void Update() override;
    void OnDestroy() override;

    static void calc(float deltaTime) { StressWorkers::Calc(deltaTime); }
    void SetAutoStopDate();

    int Counter() const { return m_counter; }
    bool IsAddingOnCoroutine() const { return m_addingStressOnCoroutine; }
    bool IsAddingOnSubThread() const { return m_addingStressOnSubThread; }
    int64_t AutoStopDate() const { return m_autoStopDate; }
    int WorkerCount() const { return workers_->Count(); }
    int WorkerPasses(int i) const { return workers_->Passes(i); }

    // The clock of the stop time, in milliseconds of local time; tests set their own. It is
    // read by the workers too, so it must be safe to call from any thread.
    static void SetClock(StressWorkers::ClockMs clock) { clock_ = clock ? clock : &SystemMs; }
    static int64_t NowMs() { return clock_.load()(); }
    static int64_t SystemMs();

private:
    std::unique_ptr<StressWorkers> MakeWorkers();
    engine::Routine AddStressCPU();
    void StartOnSubThreads();
    void StopAllThread();
    // The tool ends: workers joined, routine stopped (unless the world itself is going), said once.
    void Quit(bool stopRoutine);

    CopyableAtomic<int64_t> m_autoStopDate;
    CopyableAtomic<bool> m_addingStressOnSubThread{false};
    CopyableAtomic<float> m_deltaTime{0.2f};
    int m_counter = 0;
    bool m_addingStressOnCoroutine = false;

    engine::RoutineHandle routine_;
    bool live_ = false;  // awoken in a scene (not a template)
    bool quit_ = false;
    // Never shared by copies: a copy has its own, idle workers.
    std::unique_ptr<StressWorkers> workers_;

    static inline std::atomic<StressWorkers::ClockMs> clock_{&SystemMs};
};
