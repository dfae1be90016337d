#include "framework/ScreenInput.h"

#include "engine/AdMediation.h"
#include "framework/SceneManager.h"

bool ScreenInput::Blocked() { return VideoOpen() || FadeRunning(); }

bool ScreenInput::VideoOpen() { return engine::AdMediation::IsVideoOpen(); }

// The registered scene manager only: a scene without one has no fade, and asking must not log.
bool ScreenInput::FadeRunning() {
    SceneManager* sm = SceneManager::instance.get();
    return sm && sm->GetFadeFlg();
}
