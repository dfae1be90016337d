#pragma once
// The developer read-outs: a frame-rate counter over real time and a free developer text.
// With the tool off its object hides itself and never counts.
#include <string>

#include "engine/Object.h"
#include "framework/SingletonCustom.h"

namespace engine {
class TextMesh;
}

class DebugTool : public SingletonCustom<DebugTool> {
    ENGINE_COMPONENT(DebugTool)
public:
    static constexpr float INTERVAL = 0.5f;  // seconds of real time between counter updates

    // Scene settings.
    bool mDebugTool = false;
    engine::Ref<engine::TextMesh> mFPS;
    engine::Ref<engine::TextMesh> mDebugText;

    void Start() override;
    void Update() override;

    void SetDebugText(const std::string& _text);

    // "FPS : " and the rate as a float is written by default (no trailing zeros).
    static std::string FpsText(float fps);

    // The real time the counter reads, in seconds. By default the engine's unscaled time, which
    // in a headless run advances 1/60 s a frame (so a run stays the same); a program with a
    // window sets the wall clock, since its frames may come slower than the game's fixed step.
    using Clock = float (*)();
    static void SetClock(Clock clock) { clock_ = clock; }
    static float WallClockSeconds();

private:
    static float Now();

    float mOldTime = 0;
    int mFrame = 0;
    static inline Clock clock_ = nullptr;
};
