#pragma once
// The game scene with a shop open: the same screens, catalogues and services the program has.
#include <string>

#include "../WorldTest.h"
#include "content/GameScene.h"
#include "engine/AdMediation.h"
#include "engine/Log.h"
#include "engine/render/Graphics.h"
#include "framework/GameManager.h"
#include "framework/GameSaveData.h"
#include "presentation/DM.h"

class ShopTestScene : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        engine::Log::SetEnabled(false);
        engine::AdMediation::SetMode(engine::AdMediation::Mode::Ready);
        engine::AdMediation::SetVideoLength(0.1f);
        content::BuildGameScene();
        Frames(30);
    }
    void TearDown() override {
        engine::AdMediation::SetMode(engine::AdMediation::Mode::Ready);
        engine::AdMediation::SetVideoLength(3.0f);
        WorldTest::TearDown();
    }
    static void Open(GameManager::StateType shop) {
        GameManager::Instance()->SetState(shop);
        Frames(3);
    }
    static DM* Dialog() { return DM::Instance(); }
    static bool DialogOpen() { return Dialog() && Dialog()->IsOpen(); }
    static std::string DialogText() { return Dialog() && Dialog()->mDialogText ? Dialog()->mDialogText->text() : ""; }
    // Presses button `no` of the open message and lets it close and call back.
    static void Answer(int no) {
        ASSERT_TRUE(DialogOpen());
        Dialog()->ClickButton(no);
        Frames(60);
        ASSERT_FALSE(DialogOpen());
    }
};
