// The font cache: sizes follow the zoom, so the cache fills and is emptied while the game runs.
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include "engine/render/Font.h"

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

}  // namespace
