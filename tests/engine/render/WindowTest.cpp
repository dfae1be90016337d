/*
 * Checks the two static calculations that fit a 750 by 1334 picture into a window of another
 * shape. Letterbox yields the centred box, and WindowToScreen takes that box to turn a window
 * position, measured from the top, into a picture position measured from the bottom.
 */
#include "engine/Window.h"

#include <gtest/gtest.h>

using engine::Rect;
using engine::Vector2;
using engine::Window;

namespace {

struct LetterboxCase {
    int w, h;
    Rect expected;
};

TEST(Window, LetterboxKeepsThePortraitAspectCentred) {
    // The smaller of the two scales wins: 1920x1080 is limited by its height, so the width is 1080
    // * 750 / 1334, about 607.2, and half of the remaining 1312.8 puts x near 656.
    for (const LetterboxCase& c : {LetterboxCase{750, 1334, {0, 0, 750, 1334}},
                                   LetterboxCase{375, 667, {0, 0, 375, 667}},
                                   LetterboxCase{1000, 1334, {125, 0, 750, 1334}},  // bars left and right
                                   LetterboxCase{750, 2000, {0, 333, 750, 1334}},   // bars above and below
                                   LetterboxCase{1920, 1080, {656, 0, 1080 * 750 / 1334.0f, 1080}}}) {
        Rect r = Window::Letterbox(c.w, c.h, 750, 1334);
        EXPECT_NEAR(r.x, c.expected.x, 1) << c.w << "x" << c.h;
        EXPECT_NEAR(r.y, c.expected.y, 1) << c.w << "x" << c.h;
        EXPECT_NEAR(r.width, c.expected.width, 1e-2f) << c.w << "x" << c.h;
        EXPECT_NEAR(r.height, c.expected.height, 1e-2f) << c.w << "x" << c.h;
    }
    // A window with no width, as an edge case, must give an empty box.
    Rect none = Window::Letterbox(0, 100, 750, 1334);
    EXPECT_EQ(none.width, 0);
}

TEST(Window, WindowPixelsMapToScreenPixelsThroughTheLetterbox) {
    Rect box = Window::Letterbox(1000, 667, 750, 1334);  // half size, bars at the sides
    ASSERT_NEAR(box.width, 375, 1e-3f);
    struct Case {
        Vector2 window, screen;
    };
    // At half size each window pixel counts double. Ten pixels left of the box gives x = -20, and
    // 100 down from the top gives 1334 - 200, so positions in a bar are not clamped.
    for (const Case& c : {Case{{box.x, 0}, {0, 1334}},                       // top left of the picture
                          Case{{box.x + 375, 667}, {750, 0}},                // bottom right
                          Case{{box.x + 187.5f, 333.5f}, {375, 667}},        // middle
                          Case{{box.x - 10, 100}, {-20, 1334 - 200}}}) {     // in a bar: off the screen
        Vector2 s = Window::WindowToScreen(c.window.x, c.window.y, box, 750, 1334);
        EXPECT_NEAR(s.x, c.screen.x, 1e-2f);
        EXPECT_NEAR(s.y, c.screen.y, 1e-2f);
    }
}

}  // namespace
