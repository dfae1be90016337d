// Pictures to look at, written into the build folder: the player's fighter holding every weapon
// at the middle of its attack (weapon_fight_sheet.png, in weapon-number order, ten a row), and
// five special weapons firing at the enemy, one row of six moments each
// (weapon_fire_filmstrip.png). Each picture is taken in a real fight through the fight harness.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/MainScene.h"
#include "battle/fighter/CharacterScript.h"
#include "content/FightHarness.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "framework/GameManager.h"
#include "tests/content/ContactSheet.h"

namespace {

using engine::Vector3;

// A grid of equal cells, filled one picture at a time and written as one PNG.
class Grid {
public:
    Grid(int cols, int rows, int w, int h) : cols_(cols), w_(w), h_(h), width_(cols * w), height_(rows * h) {
        pixels_.assign(static_cast<size_t>(width_) * height_ * 4, 255);
    }
    void Put(int i, const std::vector<uint8_t>& rgba) {
        if (rgba.size() != static_cast<size_t>(w_) * h_ * 4) return;
        const int x0 = (i % cols_) * w_, y0 = (i / cols_) * h_;
        for (int y = 0; y < h_; ++y)
            std::copy_n(&rgba[static_cast<size_t>(y) * w_ * 4], w_ * 4,
                        &pixels_[(static_cast<size_t>(y0 + y) * width_ + x0) * 4]);
    }
    bool Save(const std::string& path) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(pixels_.data(), width_, height_, 32, width_ * 4,
                                                           SDL_PIXELFORMAT_RGBA32);
        if (!s) return false;
        const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
        SDL_FreeSurface(s);
        return ok;
    }

private:
    int cols_, w_, h_, width_, height_;
    std::vector<uint8_t> pixels_;
};

class WeaponSheet : public ::testing::Test {
protected:
    void TearDown() override {
        engine::World::Reset();
        engine::Screen::SetSize(750, 1334);
    }
    // The fight with this weapon, up to BATTLE.
    MainScene* Fight(int weaponNo) {
        harness = std::make_unique<content::FightHarness>(content::FightSetup{.level = 1, .weaponNo = weaponNo},
                                                          content::FightPolicy::Idle);
        MainScene* battle = harness->battle();
        for (int i = 0; i < 400 && battle && GameManager::Instance()->CurrentState() != GameManager::StateType::BATTLE; ++i)
            harness->Step();
        return battle;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) harness->Step();
    }
    // One frame seen by a flat camera over the fight's world around `centre`, `height` world
    // units tall, drawn into a w x h picture (the graphics are open only for this frame).
    std::vector<uint8_t> Shoot(Vector3 centre, float height, int w, int h) {
        engine::Screen::SetSize(w, h);
        engine::Graphics::Open(w, h);
        engine::GameObject* go = engine::GameObject::Create("Sheet Camera");
        auto* cam = go->AddComponent<engine::Camera>();
        cam->orthographic = true;
        cam->orthographicSize = height * 0.5f;
        cam->depth = 100;  // over every other camera, and it clears the frame first
        cam->backgroundColor = engine::Color::Hex(0xBFE6FF);
        cam->farClipPlane = 4000.0f;
        go->transform()->set_position(centre + Vector3{0, 0, -2000});
        harness->Step();
        std::vector<uint8_t> rgba = engine::Graphics::Get()->ReadPixels();
        engine::Graphics::Close();
        engine::Destroy(go);
        return rgba;
    }
    std::unique_ptr<content::FightHarness> harness;
};

TEST_F(WeaponSheet, ThePlayerHoldingEveryWeaponMidAttack) {
    constexpr int kCell = 200, kCols = 10, kWeapons = 99;
    Grid grid(kCols, (kWeapons + kCols - 1) / kCols, kCell, kCell);
    for (int no = 0; no < kWeapons; ++no) {
        MainScene* battle = Fight(no);
        ASSERT_NE(battle, nullptr) << no;
        CharacterScript* me = battle->myChara.get();
        ASSERT_NE(me, nullptr) << no;
        me->Attack();
        Frames(11);  // about 0.2 s: the middle of a swing, a shot or a burst
        const Vector3 at = me->transform()->position() + Vector3{110, 150, 0};
        grid.Put(no, Shoot(at, 520, kCell, kCell));
    }
    EXPECT_TRUE(grid.Save(testsheet::BuildFolderFile("weapon_fight_sheet.png")));
}

TEST_F(WeaponSheet, FiveSpecialWeaponsFiring) {
    // Gatling, flamethrower, bazooka, helicopter and dragon: bursts, a rocket and its blast.
    const int weapons[] = {70, 71, 74, 84, 86};
    constexpr int kFrames = 6, kW = 320, kH = 180;
    Grid grid(kFrames, 5, kW, kH);
    for (int row = 0; row < 5; ++row) {
        MainScene* battle = Fight(weapons[row]);
        ASSERT_NE(battle, nullptr);
        CharacterScript* me = battle->myChara.get();
        ASSERT_NE(me, nullptr);
        me->Attack();
        for (int f = 0; f < kFrames; ++f) {
            Frames(f == 0 ? 4 : 5);
            const CharacterScript* enemy = battle->enemyCharas.empty() ? nullptr : battle->enemyCharas[0].get();
            const Vector3 mine = me->transform()->position();
            const Vector3 theirs = enemy ? enemy->transform()->position() : mine + Vector3{544, 0, 0};
            const Vector3 centre = (mine + theirs) * 0.5f + Vector3{0, 150, 0};
            grid.Put(row * kFrames + f, Shoot(centre, 560, kW, kH));
        }
    }
    EXPECT_TRUE(grid.Save(testsheet::BuildFolderFile("weapon_fire_filmstrip.png")));
}

}  // namespace
