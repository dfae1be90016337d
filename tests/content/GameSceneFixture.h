#pragma once
// A clean world with an in-memory store and a drawing target, for tests that build the whole
// game scene.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/render/Graphics.h"
#include "framework/DebugManager.h"
#include "framework/StateBaseClass.h"

class GameSceneFixture : public ::testing::Test {
protected:
    void SetUp() override { Fresh(); }
    void TearDown() override {
        engine::Engine::Reset();
        DebugManager::SetDeveloperBuild(false);
        engine::Log::SetEnabled(true);
    }
    // Everything of an earlier build forgotten.
    static void Fresh() {
        engine::Engine::Reset();
        engine::Resources::Clear();
        engine::PlayerPrefs::UseMemory();
        StateBaseClass::SetPauseFlg(StateBaseClass::PAUSE_LEVEL::NONE);
        engine::Graphics::Open();
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Engine::Get().Step();
    }
};
