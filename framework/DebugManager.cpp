/*
 * Decides whether developer behaviour is on and keeps the developer switches in the preference
 * store. IsDebug needs both the holder's DEBUG flag and the program-wide developerBuild, and
 * Update applies its answer to the text object that Start looked up. Awake settles which holder is
 * the shared one. The switches are static and skip IsDebug, so they can be read with no holder in
 * the scene.
 */
#include "framework/DebugManager.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"

using engine::PlayerPrefs;

namespace {
// A stored 1 is on; any other number reads as off, even for a switch whose default is 1.
bool ReadSwitch(const char* key, int defaultValue) { return PlayerPrefs::GetInt(key, defaultValue) == 1; }
void WriteSwitch(const char* key, bool value) { PlayerPrefs::SetInt(key, value ? 1 : 0); }
}  // namespace

bool DebugManager::IsDebug(DEBUG_TYPE _type) const {
    if (!DEBUG || !developerBuild) return false;
    int type = static_cast<int>(_type);
    // MAX is 0, so it asks about developer mode as a whole and needs no entry in mDebugFlg.
    if (type == static_cast<int>(DEBUG_TYPE::MAX)) return true;
    return type > 0 && type < static_cast<int>(mDebugFlg.size()) && mDebugFlg[type];
}

void DebugManager::Awake() {
    // A later holder must leave before DontDestroyOnLoad, so the first one stays the shared
    // instance.
    if (instance && instance.get() != this) {
        engine::Destroy(gameObject());
        return;
    }
    instance = this;
    engine::DontDestroyOnLoad(gameObject());
}

void DebugManager::Start() {
    if (!mDebugText) return;
    engine::Transform* text = transform()->Find("DebugText");
    if (!text) {
        engine::Log::Warning("DebugManager has a developer text but no child named DebugText.");
        return;
    }
    // If the child is missing, the scene's own reference stays in use by Update.
    mDebugText = text;
    text->gameObject()->SetActive(true);
}

void DebugManager::Update() {
    if (mDebugText) mDebugText->gameObject()->SetActive(IsDebug(DEBUG_TYPE::MAX));
}

bool DebugManager::IsRecordVideo() { return ReadSwitch(PREF_IS_RECORD_VIDEO, 0); }
void DebugManager::set_IsRecordVideo(bool value) { WriteSwitch(PREF_IS_RECORD_VIDEO, value); }
bool DebugManager::IsShowUIDrawScene() { return ReadSwitch(PREF_IS_SHOW_UI_DRAW_SCENE, 1); }
void DebugManager::set_IsShowUIDrawScene(bool value) { WriteSwitch(PREF_IS_SHOW_UI_DRAW_SCENE, value); }
bool DebugManager::IsShowUIBattleScene() { return ReadSwitch(PREF_IS_SHOW_UI_BATTLE_SCENE, 1); }
void DebugManager::set_IsShowUIBattleScene(bool value) { WriteSwitch(PREF_IS_SHOW_UI_BATTLE_SCENE, value); }
bool DebugManager::IsFixedMyWeapon() { return ReadSwitch(PREF_IS_FIXED_MY_WEAPON, 0); }
void DebugManager::set_IsFixedMyWeapon(bool value) { WriteSwitch(PREF_IS_FIXED_MY_WEAPON, value); }
bool DebugManager::IsFixedEnemyWeapon() { return ReadSwitch(PREF_IS_FIXED_ENEMY_WEAPON, 0); }
void DebugManager::set_IsFixedEnemyWeapon(bool value) { WriteSwitch(PREF_IS_FIXED_ENEMY_WEAPON, value); }
bool DebugManager::IsShowDrawFinger() { return ReadSwitch(PREF_IS_SHOW_DRAW_FINGER, 1); }
void DebugManager::set_IsShowDrawFinger(bool value) { WriteSwitch(PREF_IS_SHOW_DRAW_FINGER, value); }
