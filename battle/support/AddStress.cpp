/*
 * Loads the processor on purpose: Update compares the two switches with what runs now and starts
 * or stops the difference. The main-thread load is a routine that repeats the calculation and then
 * waits a frame; the worker load is handed to StressWorkers, which gets pointers to this object's
 * atomics. A start sets the stop time first, since both loads end by it. Quit is the common end
 * for OnDestroy and the destructor.
 */
#include "battle/support/AddStress.h"

#include <chrono>

#include "engine/Engine.h"
#include "engine/Log.h"

AddStress::AddStress() : workers_(MakeWorkers()) {
    m_autoStopDate = NowMs();
}

// A copy takes the settings; what runs stays with the original.
AddStress::AddStress(const AddStress& o)
    : engine::Component(o),
      m_addStressOnCoroutine(o.m_addStressOnCoroutine),
      m_addStressOnSubThread(o.m_addStressOnSubThread),
      m_workTimeSec(o.m_workTimeSec),
      m_threadCalcCnt(o.m_threadCalcCnt),
      m_createThreadCnt(o.m_createThreadCnt),
      m_autoStopDate(o.m_autoStopDate),
      m_deltaTime(o.m_deltaTime),
      workers_(MakeWorkers()) {}

AddStress::~AddStress() {
    // The game ends without destroying its objects one by one: join here, on the main thread.
    if (live_) Quit(false);
}

// The workers get raw pointers to this object's own atomics, so a copy must build its own set.
// workers_ is the last member: it is built after the atomics and destroyed before them.
std::unique_ptr<StressWorkers> AddStress::MakeWorkers() {
    return std::make_unique<StressWorkers>(
        StressWorkers::Shared{m_addStressOnSubThread.get(), m_addingStressOnSubThread.get(), m_autoStopDate.get(),
                              m_deltaTime.get()},
        &NowMs);
}

int64_t AddStress::SystemMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// The cast comes before the multiplication so that a long time cannot overflow an int; 30 s adds
// 30000 ms. Both loads share this time, so starting one moves it for the other.
void AddStress::SetAutoStopDate() { m_autoStopDate = NowMs() + static_cast<int64_t>(m_workTimeSec) * 1000; }

void AddStress::Update() {
    m_deltaTime = engine::Time::deltaTime();
    if (m_addStressOnCoroutine && !m_addingStressOnCoroutine) {
        SetAutoStopDate();
        calc(m_deltaTime);
        routine_ = StartRoutine(AddStressCPU());
    } else if (!m_addStressOnCoroutine && m_addingStressOnCoroutine) {
        m_addingStressOnCoroutine = false;
        StopRoutine(routine_);
        engine::Log::Info("Add Stress: main thread stopped after " + std::to_string(m_counter) + " passes");
    }
    // Workers that ended their period are joined before anything else is decided.
    workers_->JoinFinished();
    if (m_addStressOnSubThread && !m_addingStressOnSubThread) {
        SetAutoStopDate();
        StartOnSubThreads();
    } else if (!m_addStressOnSubThread && workers_->Count() > 0) {
        StopAllThread();
    }
}

engine::Routine AddStress::AddStressCPU() {
    m_addingStressOnCoroutine = true;
    engine::Log::Info("Add Stress: main thread started");
    while (true) {
        m_deltaTime = engine::Time::deltaTime();
        for (int i = 0; i < m_threadCalcCnt; ++i) calc(m_deltaTime);
        // The routine only turns the switch off here; a later Update sees it off and stops the
        // routine.
        if (m_addStressOnCoroutine && NowMs() >= m_autoStopDate) m_addStressOnCoroutine = false;
        ++m_counter;
        co_await engine::NextFrame();
    }
}

void AddStress::StartOnSubThreads() {
    workers_->Start(m_createThreadCnt, m_threadCalcCnt);
    engine::Log::Info("Add Stress: " + std::to_string(m_createThreadCnt) + " workers started for " +
                      std::to_string(m_workTimeSec) + " s");
}

void AddStress::StopAllThread() {
    workers_->StopAll();
    engine::Log::Info("Add Stress: workers stopped");
}

void AddStress::OnDestroy() { Quit(true); }

void AddStress::Quit(bool stopRoutine) {
    // OnDestroy and then the destructor may both come here; the second call finds quit_ set and
    // leaves.
    if (quit_) return;
    quit_ = true;
    workers_->StopAll();
    m_addingStressOnCoroutine = false;
    if (stopRoutine && routine_) StopRoutine(routine_);
    engine::Log::Info("Stop Add Stress");
}
