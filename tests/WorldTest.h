#pragma once
// The one fixture for tests that run the world: every case starts from a fresh world (and leaves
// one behind), and moves it on by whole frames. A fixture that needs other settings sets
// `options` in its constructor; one with its own SetUp calls WorldTest::SetUp() first.
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/Engine.h"
#include "engine/World.h"

class WorldTest : public ::testing::Test {
protected:
    void SetUp() override { engine::World::Reset(options); }
    void TearDown() override { engine::World::Reset(options); }

    // n frames of 1/60 s, each with one physics step.
    static void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) engine::Engine::Get().Step();
    }
    // Frames until the frame counter reads `frame`.
    static void RunTo(uint64_t frame) {
        while (engine::Engine::Get().frameCount() < frame) engine::Engine::Get().Step();
    }

    engine::WorldOptions options;
};
