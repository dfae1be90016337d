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
#include "tests/WorldTest.h"

class GameSceneFixture : public WorldTest {
protected:
    void SetUp() override { Fresh(); }
    void TearDown() override {
        DebugManager::SetDeveloperBuild(false);
        WorldTest::TearDown();
    }
    // Everything of an earlier build forgotten.
    void Fresh() {
        WorldTest::SetUp();
        StateBaseClass::SetPauseFlg(StateBaseClass::PAUSE_LEVEL::NONE);
        engine::Graphics::Open();
    }
};
