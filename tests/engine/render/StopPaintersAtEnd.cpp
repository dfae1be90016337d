// Every test program stops the painting helpers before it ends, as the game does: a helper still
// painting text while the font libraries tear down their statics would crash the exit.
#include <gtest/gtest.h>

#include "engine/render/Texture.h"

namespace {

class StopPaintersAtEnd : public testing::Environment {
public:
    void TearDown() override { engine::Texture::StopPainters(); }
};

[[maybe_unused]] testing::Environment* const g_stopPainters = testing::AddGlobalTestEnvironment(new StopPaintersAtEnd);

}  // namespace
