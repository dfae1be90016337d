#pragma once
// The battle screen. For now the least that a fight needs to begin: its root, the boss flag, and
// on Show the player's sword built from the hub's drawing, holding the chosen weapon beside it.
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "framework/SingletonCustom.h"

class DrawingManager;
class SwordScript;
class WeaponScript;

class MainScene : public SingletonCustom<MainScene> {
    ENGINE_COMPONENT(MainScene)
public:
    static constexpr const char* SWORD_NAME = "Sword";

    engine::Ref<engine::GameObject> rootObj;
    bool IsBossStage = false;  // the coming fight is a boss fight; set by the hub's stage choice
    // Scene settings: where the player's sword and weapon are held, and the stroke engine.
    engine::Ref<engine::Transform> swordAnchor;
    engine::Ref<engine::Transform> weaponAnchor;
    engine::Ref<DrawingManager> drawingManager;

    // The player's sword and weapon of the fight being shown.
    engine::Ref<SwordScript> playerSword;
    engine::Ref<WeaponScript> playerWeapon;

    void Awake() override { Hide(); }
    void Show();
    void Hide();

private:
    void BuildPlayerSword();
};
