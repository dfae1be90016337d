#pragma once
// Developer flags: the scene's DEBUG flag and the switches a developer prepares in the store.
// Developer behaviour only exists in developer runs (the program's --developer flag): in any
// other run DEBUG reads as off, whatever the scene says. The stored switches read as stored.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Transform.h"

class DebugManager : public engine::Component {
    ENGINE_COMPONENT(DebugManager)
public:
    enum class DEBUG_TYPE : int { MAX = 0 };

    static constexpr const char* PREF_IS_RECORD_VIDEO = "PREF_IS_RECORD_VIDEO";
    static constexpr const char* PREF_IS_SHOW_UI_DRAW_SCENE = "PREF_IS_SHOW_UI_DRAW_SCENE";
    static constexpr const char* PREF_IS_SHOW_UI_BATTLE_SCENE = "PREF_IS_SHOW_UI_BATTLE_SCENE";
    static constexpr const char* PREF_IS_FIXED_MY_WEAPON = "PREF_IS_FIXED_MY_WEAPON";
    static constexpr const char* PREF_IS_FIXED_ENEMY_WEAPON = "PREF_IS_FIXED_ENEMY_WEAPON";
    static constexpr const char* PREF_IS_SHOW_DRAW_FINGER = "PREF_IS_SHOW_DRAW_FINGER";

    // Scene settings.
    bool DEBUG = false;
    bool DEBUG_LOG = false;
    std::vector<std::string> DEBUG_NAME;
    std::vector<bool> mDebugFlg;
    std::vector<std::string> mDebugValue;
    engine::Ref<engine::Transform> mDebugText;

    // Set once by the program from its --developer flag.
    static void SetDeveloperBuild(bool value) { developerBuild = value; }
    static bool IsDeveloperBuild() { return developerBuild; }

    // The first holder created; null until then.
    static DebugManager* Instance() { return instance.get(); }

    bool IsDebug(DEBUG_TYPE _type) const;
    void DebugOff(DEBUG_TYPE /*_type*/) { DEBUG = false; }
    void ReverseDebugFlg() { DEBUG = !DEBUG; }
    bool IsShowLog() const { return IsDebug(DEBUG_TYPE::MAX) && DEBUG_LOG; }

    static bool IsRecordVideo();
    static void set_IsRecordVideo(bool value);
    static bool IsShowUIDrawScene();
    static void set_IsShowUIDrawScene(bool value);
    static bool IsShowUIBattleScene();
    static void set_IsShowUIBattleScene(bool value);
    static bool IsFixedMyWeapon();
    static void set_IsFixedMyWeapon(bool value);
    static bool IsFixedEnemyWeapon();
    static void set_IsFixedEnemyWeapon(bool value);
    static bool IsShowDrawFinger();
    static void set_IsShowDrawFinger(bool value);

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    static inline engine::Ref<DebugManager> instance;
    static inline bool developerBuild = false;
};
