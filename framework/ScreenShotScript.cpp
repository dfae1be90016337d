/*
 * Checks the key once per Update and logs only when a graphics object exists and its write
 * succeeds.
 */
#include "framework/ScreenShotScript.h"

#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/render/Graphics.h"

void ScreenShotScript::Update() {
    if (!engine::Input::GetKey(engine::KeyCode::S)) return;
    engine::Graphics* g = engine::Graphics::Get();
    // A failed write says so itself.
    if (g && g->SavePNG(FILE_NAME)) engine::Log::Info("screenshot");
}
