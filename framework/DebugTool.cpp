#include "framework/DebugTool.h"

#include <cstdio>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/render/TextMesh.h"

void DebugTool::Start() {
    gameObject()->SetActive(mDebugTool);
    if (mFPS) mFPS->gameObject()->SetActive(mDebugTool);
    if (mDebugText) mDebugText->gameObject()->SetActive(mDebugTool);
    mOldTime = engine::Time::realtimeSinceStartup();
}

void DebugTool::Update() {
    if (!mDebugTool) return;
    ++mFrame;
    const float now = engine::Time::realtimeSinceStartup();
    const float elapsed = now - mOldTime;
    if (elapsed < INTERVAL) return;
    if (mFPS) mFPS->set_text(FpsText(static_cast<float>(mFrame) / elapsed));
    mFrame = 0;
    mOldTime = now;
}

void DebugTool::SetDebugText(const std::string& _text) {
    if (mDebugText) mDebugText->set_text(_text);
}

std::string DebugTool::FpsText(float fps) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "FPS : %.7g", static_cast<double>(fps));
    return buffer;
}
