/*
 * Start applies the mDebugTool setting to the objects and takes the first time stamp; Update then
 * counts frames until INTERVAL has passed on the clock chosen by Now, writes the average and
 * starts a new count.
 */
#include "framework/DebugTool.h"

#include <chrono>
#include <cstdio>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/render/TextMesh.h"

void DebugTool::Start() {
    gameObject()->SetActive(mDebugTool);
    if (mFPS) mFPS->gameObject()->SetActive(mDebugTool);
    if (mDebugText) mDebugText->gameObject()->SetActive(mDebugTool);
    mOldTime = Now();
}

void DebugTool::Update() {
    if (!mDebugTool) return;
    ++mFrame;
    const float now = Now();
    const float elapsed = now - mOldTime;
    if (elapsed < INTERVAL) return;
    // Divides by the time really passed, not by INTERVAL: 30 frames in 0.5 s give 60, in 0.6 s 50.
    if (mFPS) mFPS->set_text(FpsText(static_cast<float>(mFrame) / elapsed));
    mFrame = 0;
    mOldTime = now;
}

void DebugTool::SetDebugText(const std::string& _text) {
    if (mDebugText) mDebugText->set_text(_text);
}

float DebugTool::Now() { return clock_ ? clock_() : engine::Time::realtimeSinceStartup(); }

float DebugTool::WallClockSeconds() {
    static const auto start = std::chrono::steady_clock::now();
    return std::chrono::duration<float>(std::chrono::steady_clock::now() - start).count();
}

std::string DebugTool::FpsText(float fps) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "FPS : %.7g", static_cast<double>(fps));
    return buffer;
}
