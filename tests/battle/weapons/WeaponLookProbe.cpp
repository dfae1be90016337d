// temporary probe
#include <gtest/gtest.h>
#include <chrono>
#include <cstdio>

#include "battle/MainScene.h"
#include "battle/fighter/CharacterScript.h"
#include "battle/WeaponScript.h"
#include "content/GameContent.h"
#include "content/GameScene.h"
#include "engine/AdMediation.h"
#include "engine/PlayerPrefs.h"
#include "engine/render/Graphics.h"
#include "engine/Screen.h"
#include "framework/GameManager.h"
#include "framework/GameSaveData.h"
#include "tests/WorldTest.h"
#include "tests/content/ContactSheet.h"

namespace {
// Plays one weapon's attack in the loaded game scene and leaves numbers and pictures to judge by
// eye: it prints the weapon's placement right after the attack starts, then saves a PNG at four
// moments. The only check is that the scene loads.
class Probe : public WorldTest {
protected:
    Probe() { options.log = false; }
};

TEST_F(Probe, Shots) {
    engine::AdMediation::SetMode(engine::AdMediation::Mode::Ready);
    content::RegisterGameContent();
    ASSERT_TRUE(engine::Engine::Get().LoadScene(content::kGameScene));
    Frames(5);
    const char* env = std::getenv("PROBE_WEAPON");
    // Weapon 7 is used when PROBE_WEAPON is unset; text that is not a number reads as 0.
    int no = env ? std::atoi(env) : 7;
    GameSaveData::SetSelectWeaponNo(no, true);
    GameSaveData::selectStageNo = 0;
    GameManager::Instance()->SetState(GameManager::StateType::DRAW);
    Frames(5);
    GameManager::Instance()->SetState(GameManager::StateType::START);
    auto t0 = std::chrono::steady_clock::now();
    // Timed before the graphics are opened below, so the printed figure leaves out their drawing.
    Frames(215);
    printf("215 frames: %lld ms\n", (long long)std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now()-t0).count());
    engine::Screen::SetSize(750, 1334);
    engine::Graphics::Open(750, 1334);
    MainScene* battle = MainScene::Instance();
    CharacterScript* me = battle->myChara.get();
    me->Attack();
    {
        auto* w = me->WeaponObj.get();
        auto P=[](const char* n, engine::Vector3 v){ printf("%s %.1f %.1f %.1f\n", n, v.x, v.y, v.z); };
        P("root", w->transform()->position());
        P("me", me->transform()->position());
        if (w->gunshotAnchor) { P("muzzle", w->gunshotAnchor->position()); P("fwd", w->gunshotAnchor->forward()); }
        // Local angles, while the parent's below are in world space, so the two do not compare
        // directly.
        P("weuler", w->transform()->localEulerAngles());
        P("wscale", w->transform()->lossyScale());
        P("sword euler", w->transform()->parent()->eulerAngles());
    }
    // Frames counted from the attack; done carries the last count over, so the passes run 3, 5, 7
    // and 15 frames.
    for (int f : {3, 8, 15, 30}) {
        static int done = 0;
        Frames(f - done);
        done = f;
        engine::Graphics::Get()->SavePNG(testsheet::BuildFolderFile("probe_" + std::to_string(no) + "_" + std::to_string(f) + ".png"));
    }
    engine::Graphics::Close();
}
}  // namespace
