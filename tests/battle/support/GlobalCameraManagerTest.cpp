/*
 * Gives a camera a series of screen sizes and checks the native resolution and viewport computed
 * around a 750 x 1334 design. With the full flag the native size grows along one axis and the
 * viewport fills the screen; without it the viewport shrinks and is centred.
 */
#include "battle/support/GlobalCameraManager.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/render/Camera.h"

using namespace engine;

namespace {

TEST(GlobalCameraManagerFit, NativeResolutionAndViewportFromTheScreen) {
    struct Case {
        int w, h;
        bool full;
        float nativeW, nativeH;
        Rect rect;
    };
    // For 1920 x 1080 without the flag, a height of 1334 makes the screen about 2371.6 wide; 1000
    // of that is 0.42166, leaving 0.28917 on each side.
    const Case cases[] = {
        {750, 1334, true, 750, 1334, {0, 0, 1, 1}},
        {1080, 1920, true, 750, 1334, {0, 0, 1, 1}},
        {1080, 2340, true, 750, 1624, {0, 0, 1, 1}},
        {1080, 2340, false, 750, 1334, {0, 0.08954f, 1, 0.82092f}},
        {1536, 2048, false, 1000, 1334, {0.00024f, 0, 0.9995f, 1}},
        {1920, 1080, true, 2371, 1334, {0, 0, 1, 1}},
        {1920, 1080, false, 1000, 1334, {0.28917f, 0, 0.42166f, 1}},
    };
    for (const Case& c : cases) {
        Engine::Reset();
        Resources::Clear();
        auto* cam = GameObject::Create("Camera")->AddComponent<Camera>();
        auto* fit = GameObject::Create("Fit")->AddComponent<GlobalCameraManager>();
        fit->SetInit(c.w, c.h, cam, c.full);
        EXPECT_FLOAT_EQ(cam->nativeResolutionWidth, c.nativeW) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(cam->nativeResolutionHeight, c.nativeH) << c.w << "x" << c.h;
        Rect r = fit->GetGlobalRect();
        EXPECT_NEAR(r.x, c.rect.x, 1e-4);
        EXPECT_NEAR(r.y, c.rect.y, 1e-4);
        EXPECT_NEAR(r.width, c.rect.width, 1e-4);
        EXPECT_NEAR(r.height, c.rect.height, 1e-4);
        EXPECT_FLOAT_EQ(fit->GetWidth(), 750);
        EXPECT_FLOAT_EQ(fit->GetHeight(), 1334);
    }
}

}  // namespace
