// The font cache: sizes follow the zoom, so the cache fills and is emptied while the game runs.
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>

#include "engine/render/Font.h"
#include "engine/render/TextRasterizer.h"
#include "engine/render/Texture.h"

namespace {

// Far more sizes than the cache keeps: the font opened right after a trim must open and measure.
TEST(FontCache, AFontOpenedAfterTheCacheIsTrimmedStillOpensAndMeasures) {
    for (int size = 8; size < 8 + 300; ++size) {
        auto lock = engine::Font::Lock();
        TTF_Font* f = engine::Font::Get(size);
        ASSERT_NE(f, nullptr) << "size " << size << ": " << TTF_GetError();
        int w = 0, h = 0;
        ASSERT_EQ(TTF_SizeUTF8(f, "Stage 1", &w, &h), 0) << "size " << size;
        EXPECT_GT(w, 0);
    }
    auto lock = engine::Font::Lock();
    EXPECT_NE(engine::Font::Get(40, 3), nullptr);
}

bool SamePixels(const engine::Texture* a, const engine::Texture* b) {
    if (!a || !b || a->width() != b->width() || a->height() != b->height()) return false;
    for (int y = 0; y < a->height(); ++y)
        if (std::memcmp(a->pixels() + y * a->pitch(), b->pixels() + y * b->pitch(), static_cast<size_t>(a->width()) * 4))
            return false;
    return true;
}

engine::TextRaster Render(int px, int outline) {
    return engine::TextRasterizer::Render(engine::Font::kDefaultPath, px, outline, {"Stage 12", "FIGHT!"},
                                          engine::TextAlignment::Center, 1.0f);
}

// Only a few fonts stay open; a size asked for again after its font was closed draws the very
// same pixels with a freshly opened one, and the fill font survives its outline font opening.
TEST(FontCache, KeepsAFewFontsOpenAndReopensClosedOnesToTheSamePixels) {
    using engine::Font;
    const engine::TextRaster first = Render(37, 3);
    ASSERT_TRUE(first.fill && first.outline);
    for (int px = 10; px < 10 + 3 * static_cast<int>(Font::kMaxOpen); ++px) {
        ASSERT_TRUE(Render(px, px % 3).fill) << px;
        EXPECT_LE(Font::OpenCount(), Font::kMaxOpen) << px;
    }
    const engine::TextRaster again = Render(37, 3);
    EXPECT_TRUE(SamePixels(first.fill.get(), again.fill.get()));
    EXPECT_TRUE(SamePixels(first.outline.get(), again.outline.get()));
    auto lock = Font::Lock();
    TTF_Font* fill = Font::Get(52, 0);
    ASSERT_NE(fill, nullptr);
    ASSERT_NE(Font::Get(52, 4), nullptr);
    EXPECT_EQ(Font::Get(52, 0), fill);
}

// The frame's texts never wait for a helper painting text: a painter holding its fonts' lock
// does not hold up text drawn on the main thread.
TEST(FontCache, TextOnTheMainThreadDoesNotWaitForAPainterUsingItsFonts) {
    std::mutex m;
    std::condition_variable cv;
    bool holding = false, mainDone = false, released = false;
    auto picture = engine::Texture::PaintLater(4, 4, [&] {
        {
            auto fonts = engine::Font::Lock();
            std::unique_lock<std::mutex> l(m);
            holding = true;
            cv.notify_all();
            cv.wait_for(l, std::chrono::seconds(5), [&] { return mainDone; });
            released = true;
        }
        return std::make_shared<engine::Texture>(4, 4);
    });
    bool started = false;
    {
        std::unique_lock<std::mutex> l(m);
        started = cv.wait_for(l, std::chrono::seconds(5), [&] { return holding; });
    }
    if (started) {
        const engine::TextRaster r = Render(33, 2);
        EXPECT_TRUE(r.fill);
        std::lock_guard<std::mutex> l(m);
        EXPECT_FALSE(released) << "the main thread's text waited for the painter";
    }
    {
        std::lock_guard<std::mutex> l(m);
        mainDone = true;
    }
    cv.notify_all();
    picture->pixels();  // the painter is done before this test's locals go
    EXPECT_TRUE(started);
}

}  // namespace
