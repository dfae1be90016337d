/*
 * Gives static access to saved progress and to the choices for the next fight. Nothing here needs
 * an instance: the saved values are addressed by the key strings below, while the fight choices
 * live in static inline fields that the whole program shares and that start afresh with each
 * launch. A typical change is a run of setter calls with _save false and a last one with true, so
 * that the run costs one flush. Spending coins on an item has its own path, Purchase, because the
 * balance and the unlock must be committed together.
 */
#pragma once
// The player's progress: one preference key per value, read and written straight through to
// the preference store (no cache). Setters that take _save also flush the store at once.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "framework/SkinType.h"

class GameSaveData {
public:
    // Two balances at this limit add up to 19999998, far inside the range of int, so a sum can be
    // formed first and compared with the limit afterwards.
    static constexpr int MAX_HAVE_POINT = 9999999;
    static constexpr int START_POINT = 0;
    static constexpr int MAX_STAGE = 99999;

    // The numbers double as positions in InkColor: BLUE is 2 and picks the third entry. NONE is 5,
    // one past the last entry, so rule it out before indexing. A new colour needs its entry in
    // InkColor at the same position.
    enum class ColorNo : int { GREEN = 0, RED = 1, BLUE = 2, PINK = 3, YELLOW = 4, NONE = 5 };
    enum class UpgradeType : int { INK = 0, POWER = 1, HEALTH = 2 };
    // Has the same names and numbers as MinigameModeState, but as separate enum classes the two
    // can't be mixed up without a cast.
    enum class ChallengeModeState : int { NONE = 0, ACTIVE = 1, REJECTION = 2 };
    enum class MinigameModeState : int { NONE = 0, ACTIVE = 1, REJECTION = 2 };
    enum class StageObjectType : int { NONE = 0, BOMB = 1, TRAMPOLINE = 2 };
    // Numbered differently from StageObjectType, so a cast between the two gives the wrong object:
    // BOMB is 1 there, and 1 here is TRAMPOLINE_SIDE. There is no entry for "nothing" in this one,
    // and MAX is the count of the real entries, so a new entry goes before it and moves it up.
    enum class BeforeStageObjectType : int { BOMB = 0, TRAMPOLINE_SIDE = 1, TRAMPOLINE_CENTER = 2, MAX = 3 };
    // Zero is TITLE and not NONE, so a zero-initialised value means the title mode.
    enum class MainGameMode : int { TITLE = 0, MAIN = 1, NONE = 2 };

    // Indexed by ColorNo, GREEN..YELLOW.
    static inline const std::array<engine::Color, 5> InkColor = {
        engine::Color(0.0f, 0.8f, 0.0f, 1.0f),
        engine::Color(1.0f, 0.0f, 0.0f, 1.0f),
        engine::Color(25.0f / 255.0f, 110.0f / 255.0f, 1.0f, 1.0f),
        engine::Color(1.0f, 0.0f, 1.0f, 1.0f),
        engine::Color(1.0f, 206.0f / 255.0f, 0.0f, 1.0f),
    };

    // Keys.
    static constexpr const char* HAVE_POINT = "HAVE_POINT";
    // These strings identify the data in saves that already exist. Changing the text of one makes
    // the old value unreachable, and the player appears never to have stored it; renaming only the
    // constant does no harm.
    static constexpr const char* PREV_HAVE_POINT = "PREV_HAVE_POINT";
    static constexpr const char* PREV_COLOR_NO = "PREV_COLOR_NO";
    // The constant holds neither a skin type nor a number, though IsUnlockSkin needs both to name
    // one skin. The other unlock keys likewise leave out the item number.
    static constexpr const char* IS_SKIN_UNLOCK = "IS_SKIN_UNLOCK";
    static constexpr const char* SELECT_SKIN_NO = "SELECT_SKIN_NO";
    static constexpr const char* SELECT_SKIN_TYPE = "SELECT_SKIN_TYPE";
    static constexpr const char* IS_SWORD_UNLOCK = "IS_SWORD_UNLOCK";
    static constexpr const char* SELECT_SWORD_NO = "SELECT_SWORD_NO";
    static constexpr const char* IS_WEAPON_UNLOCK = "IS_WEAPON_UNLOCK";
    static constexpr const char* SELECT_WEAPON_NO = "SELECT_WEAPON_NO";
    static constexpr const char* SELECT_ENEMY_WEAPON_NO = "SELECT_ENEMY_WEAPON_NO";
    static constexpr const char* IS_WEAPON_PUCKS_UNLOCK = "IS_WEAPON_PUCKS_UNLOCK";
    static constexpr const char* IS_INK_UNLOCK = "IS_INK_UNLOCK";
    static constexpr const char* SELECT_INK_NO = "SELECT_INK_NO";
    static constexpr const char* IS_SWORD_EFFECT_UNLOCK = "IS_SWORD_EFFECT_UNLOCK";
    static constexpr const char* SELECT_SWORD_EFFECT_NO = "SELECT_SWORD_EFFECT_NO";
    static constexpr const char* PREF_SELECT_BONUS_STAGE_NO = "PREF_SELECT_BONUS_STAGE_NO";
    static constexpr const char* PREF_IS_BONUS_STAGE = "PREF_IS_BONUS_STAGE";
    static constexpr const char* IS_PLAY_VIBE = "IS_PLAY_VIBE";
    static constexpr const char* PREF_HIGH_LEVEL = "PREF_HIGH_LEVEL";
    static constexpr const char* PREF_EVERY_10_STAGE_NO = "PREF_EVERY_10_STAGE_NO";
    static constexpr const char* PREF_STRONG_ENEMY_STAGE_LEVEL = "PREF_STRONG_ENEMY_STAGE_LEVEL";
    static constexpr const char* PREF_PLAY_TUTORIAL = "PREF_PLAY_TUTORIAL";
    static constexpr const char* PREF_FIRST_GIFT = "PREF_FIRST_GIFT";
    static constexpr const char* PREF_CHALLENGE_MODE = "PREF_CHALLENGE_MODE";
    static constexpr const char* PREF_MINI_GAME_MODE = "PREF_MINI_GAME_MODE";
    static constexpr const char* PREF_STAGE_OBJECT = "PREF_STAGE_OBJECT";
    static constexpr const char* PREF_BEFORE_STAGE_OBJECT = "PREF_BEFORE_STAGE_OBJECT";
    static constexpr const char* PREF_OPEN_ATTACK_BUTTON = "PREF_OPEN_ATTACK_BUTTON";
    static constexpr const char* PREF_PLAYER_NAME = "PREF_PLAYER_NAME";
    static constexpr const char* PREF_PLAYER_COUNTRY = "PREF_PLAYER_COUNTRY";
    // One constant for the three UpgradeType values; the upgrade methods take the type as an
    // argument to tell them apart.
    static constexpr const char* PREF_UPGRADE = "PREF_UPGRADE";
    static constexpr const char* PREF_DEBUG_STAGE_NO = "PREF_DEBUG_STAGE_NO";
    static constexpr const char* PREF_DEBUG_MY_WEAPON_NO = "PREF_DEBUG_MY_WEAPON_NO";
    static constexpr const char* PREF_DEBUG_ENEMY_WEAPON_NO = "PREF_DEBUG_ENEMY_WEAPON_NO";

    // Choices for the coming fight and the main game mode; not saved.
    static inline int selectStageNo = -1;
    // Stays at -1 after launch until SetSelectSkyNo is called, as selectStageNo does with its own
    // setter. The getters return it unchecked, so test for -1 before using it as an index.
    static inline int selectSkyNo = -1;
    // Starts on a real colour, so a read before the first SetEnemyColorNo still gives a valid
    // InkColor index, 1.
    static inline ColorNo enemyColorNo = ColorNo::RED;
    static inline MainGameMode selectMainGameMode = MainGameMode::TITLE;
    // Has no accessors: users change the vector directly, and what one leaves in it is what the
    // next one finds.
    static inline std::vector<int> tempStageGroupNoList;

    // Coins.
    static int GetHavePoint();
    static void SetHavePoint(int _point, bool _save);
    static void AddHavePoint(int _point, bool _save);
    // Returns nothing, so the caller can't learn from it whether the balance was enough. Purchase
    // makes that test: a balance of 100 covers a price of 100, while 99 leaves everything as it
    // was.
    static void ReduceHavePoint(int _point, bool _save);
    static void SetPrevHavePoint(int _point, bool _save);
    static int GetPrevHavePoint();
    // A purchase as one save: when the balance covers _price, takes it, runs _unlock (whose
    // writes must not save on their own) and commits both in one store transaction; otherwise
    // changes nothing. A crash can keep neither the coins without the item nor the reverse.
    static bool Purchase(int _price, const std::function<void()>& _unlock);

    // Colours, selections and unlocks.
    static void SetColorNo(ColorNo _no);
    static ColorNo GetColorNo();
    // Unlocking and selecting are separate calls. To unlock an item and equip it at once, pass
    // _save as false here and true to the select call that follows.
    static void SetUnlockSkin(SkinType _type, int _no, bool _save);
    static void SetLockSkin(SkinType _type, int _no, bool _save);
    static bool IsUnlockSkin(SkinType _type, int _no);
    static void SetSelectSkinNo(SkinType _type, int _no, bool _save);
    static int GetSelectSkinNo(SkinType _type);
    // Counted over the catalogues; no catalogue counts as none.
    static bool IsUnlockAllSkin(SkinType _type);
    // A count says nothing about which numbers are unlocked: with only skins 0 and 4 open it is 2.
    // Don't use it as the number of the next locked item; ask IsUnlockSkin for each.
    static int GetNumUnlockSkin(SkinType _type);
    static int GetNumUnlockSword();
    static int GetNumUnlockWeapon();
    static int GetNumUnlockInk();
    static int GetNumUnlockSwordEffect();
    static void SetUnlockSword(int _no, bool _save);
    static void SetLockSword(int _no, bool _save);
    static bool IsUnlockSword(int _no);
    static void SetSelectSwordNo(int _no, bool _save);
    static int GetSelectSwordNo();
    static void SetUnlockWeapon(int _no, bool _save);
    static void SetLockWeapon(int _no, bool _save);
    static bool IsUnlockWeapon(int _no);
    static void SetSelectWeaponNo(int _no, bool _save);
    static int GetSelectWeaponNo();
    static void SetSelectEnemyWeaponNo(int _no, bool _save);
    static int GetSelectEnemyWeaponNo();
    // Pucks have an unlock and a query but no lock or select call, unlike the item kinds around
    // them.
    static void SetUnlockWeaponsPuck(int _no, bool _save);
    static bool IsUnlockWeaponsPuck(int _no);
    static void SetUnlockInk(int _no, bool _save);
    static void SetLockInk(int _no, bool _save);
    static bool IsUnlockInk(int _no);
    static void SetSelectInkNo(int _no, bool _save);
    static int GetSelectInkNo();
    static void SetUnlockSwordEffect(int _no, bool _save);
    static void SetLockSwordEffect(int _no, bool _save);
    static bool IsUnlockSwordEffect(int _no);
    static void SetSelectSwordEffectNo(int _no, bool _save);
    static int GetSelectSwordEffectNo();

    // Stage, level and fight.
    static void SetSelectStageNo(int _no) { selectStageNo = _no; }
    // The inline accessors from here to CheckSelectMainGameMode work on the static fields alone,
    // so they cost no store access and need no save.
    static int GetSelectStageNo() { return selectStageNo; }
    static void SetSelectSkyNo(int _no) { selectSkyNo = _no; }
    static int GetSelectSkyNo() { return selectSkyNo; }
    static void SetEnemyColorNo(ColorNo _no) { enemyColorNo = _no; }
    static ColorNo GetEnemyColorNo() { return enemyColorNo; }
    static void SetSelectMainGameMode(MainGameMode _mode) { selectMainGameMode = _mode; }
    static MainGameMode GetSelectMainGameMode() { return selectMainGameMode; }
    static bool CheckSelectMainGameMode(MainGameMode _mode) { return selectMainGameMode == _mode; }
    static bool IsBonusStage();
    // Takes no _save flag, and neither does SetSelectBonusStageNo, so the caller has no say in the
    // flush here.
    static void set_IsBonusStage(bool value);
    static void SetSelectBonusStageNo(int _no);
    static int GetSelectBonusStageNo();
    static int GetHighLevel();
    static bool SetHighLevel(int _level, bool _save);
    static void SetDebugHighLevel(int _level);
    static bool IsStrongEnemyStageLevel();
    static StageObjectType GetStageObjectType();
    static void SetStageObjectType(StageObjectType _type, bool _save);
    static BeforeStageObjectType GetBeforeStageObjectType();
    static void SetBeforeStageObjectType(BeforeStageObjectType _type, bool _save);
    static ChallengeModeState GetChallengeModeState();
    static void SetChallengeModeState(ChallengeModeState _value, bool _save);
    static MinigameModeState GetMinigameModeState();
    static void SetMinigameModeState(MinigameModeState _value, bool _save);
    static int GetOpenAttackButtonNo();
    static void SetOpenAttackButtonNo(int _no, bool _save);
    static int GetUpgradeNum(UpgradeType _type);
    // Takes no amount; use SetUpgradeNum to put a counter at a chosen value.
    static void AddUpgradeNum(UpgradeType _type, bool _save);
    static void SetUpgradeNum(UpgradeType _type, int _value, bool _save);

    // One-time flags, profile and options.
    static bool IsPlayedTutorial();
    // Takes no value to store, and this class declares no call that clears the flag again. The
    // same goes for SetFirstGift.
    static bool SetPlayedTutorial(bool _save);
    static bool IsFirstGift();
    static bool SetFirstGift(bool _save);
    static std::string GetPlayerName();
    static void SetPlayerName(const std::string& _name, bool _save);
    static int GetPlayerCountry();
    static void SetPlayerCountry(int _no, bool _save);
    static bool IsPlayVibe();
    static void SetVibe(bool _value, bool _save);

    // Developer picks for the record-video mode.
    static int GetDebugSelectStage();
    static void SetDebugSelectStage(int _no);
    static int GetDebugSelectMyWeapon();
    // Has a key of its own, apart from SELECT_WEAPON_NO, which keeps the developer's pick separate
    // from the weapon the player selected.
    static void SetDebugSelectMyWeapon(int _no);
    static int GetDebugSelectEnemyWeapon();
    static void SetDebugSelectEnemyWeapon(int _no);
};
