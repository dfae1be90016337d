/*
 * Gives the game typed access to its progress, which lives in PlayerPrefs under one key per value.
 * Getters read the store on each call and setters write straight to it, so there is no cached copy
 * to keep in step. A _save argument decides whether the store is saved right away or left for a
 * later Save, which lets callers group several writes. Coins, level, ink colour and upgrade counts
 * are checked when read; most other numbers come back as stored. The choices for the coming fight
 * are plain statics, cleared by the reset hook at the end.
 */
#include "framework/GameSaveData.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <set>
#include <utility>

#include "drawing/InkListManager.h"
#include "drawing/SkinListManager.h"
#include "drawing/SwordEffectListManager.h"
#include "drawing/SwordHiltListManager.h"
#include "drawing/WeaponListManager.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/Vibrator.h"
#include "framework/DebugManager.h"
#include "engine/World.h"

using engine::Log;
using engine::PlayerPrefs;

namespace {

// Getters and setters must build the same text, and existing saves depend on it: a changed format
// would make stored values read as their defaults.
std::string Key(const char* name, int no) { return name + std::to_string(no); }

// Without a save the new value can already be read back in this run; Save is what makes it last.
void SaveIf(bool save) {
    if (save) PlayerPrefs::Save();
}

// Turning a flag off stores 0 and keeps the key, so a default of 1 in IsFlagSet does not bring it
// back.
void SetFlag(const std::string& key, bool value, bool save) {
    PlayerPrefs::SetInt(key, value ? 1 : 0);
    SaveIf(save);
}

// Getters run every frame; a damaged value is said once per key and value, not sixty times a second.
void WarnOnce(const char* key, int value, const std::string& message) {
    static std::set<std::pair<std::string, int>> said;
    // emplace reports true the first time a pair is seen, so a key that turns up with another bad
    // value is warned about again.
    if (said.emplace(key, value).second) Log::Warning(message);
}

bool IsFlagSet(const std::string& key, int defaultValue = 0) { return PlayerPrefs::GetInt(key, defaultValue) == 1; }

// Coin sums are done in 64 bits so a damaged balance or a huge gain cannot wrap around.
void StoreCoins(int64_t value, bool save) {
    // Clamps while the value is still 64 bits wide; after the cast to int it would be too late.
    PlayerPrefs::SetInt(GameSaveData::HAVE_POINT,
                        static_cast<int>(std::clamp<int64_t>(value, 0, GameSaveData::MAX_HAVE_POINT)));
    SaveIf(save);
}

// Does not save; SetHighLevel does that on request and SetDebugHighLevel leaves it open.
void StoreLevel(int level) {
    // A level below 1 would break every level rule downstream (groups, borders, catalogues).
    PlayerPrefs::SetInt(GameSaveData::PREF_HIGH_LEVEL, std::clamp(level, 1, GameSaveData::MAX_STAGE));
}

// The names must stand in enum order from 0. For NONE, BOMB, TRAMPOLINE a value of 1 gives BOMB
// and a value of 7 gives the text 7.
template <class E>
std::string NameOr(E value, std::initializer_list<const char*> names) {
    int i = static_cast<int>(value);
    if (i >= 0 && i < static_cast<int>(names.size())) return names.begin()[i];
    return std::to_string(i);
}

// The record-video switch is enough by itself, even with no DebugManager in the scene.
bool DeveloperMayLowerLevel() {
    DebugManager* debug = DebugManager::Instance();
    return (debug && debug->IsDebug(DebugManager::DEBUG_TYPE::MAX)) || DebugManager::IsRecordVideo();
}

}  // namespace

// ---------------------------------------------------------------- coins

int GameSaveData::GetHavePoint() {
    int v = PlayerPrefs::GetInt(HAVE_POINT, START_POINT);
    // The clamped value is returned but not written back; the store keeps the bad number until the
    // next coin write.
    if (v < 0 || v > MAX_HAVE_POINT) {
        WarnOnce(HAVE_POINT, v, "Stored coin balance " + std::to_string(v) + " is out of range; reading it clamped.");
        v = std::clamp(v, 0, MAX_HAVE_POINT);
    }
    return v;
}

void GameSaveData::SetHavePoint(int _point, bool _save) { StoreCoins(_point, _save); }

void GameSaveData::AddHavePoint(int _point, bool _save) {
    // Starts from the clamped balance, so a stored -50 plus 100 gives 100, not 50.
    StoreCoins(static_cast<int64_t>(GetHavePoint()) + _point, _save);
}

void GameSaveData::ReduceHavePoint(int _point, bool _save) {
    // Stops at 0: taking 50 from 30 leaves 0. A caller that must refuse such a payment uses
    // Purchase, which compares first.
    StoreCoins(static_cast<int64_t>(GetHavePoint()) - _point, _save);
}

void GameSaveData::SetPrevHavePoint(int _point, bool _save) {
    PlayerPrefs::SetInt(PREV_HAVE_POINT, _point);
    SaveIf(_save);
}

// Starts at 0, not at START_POINT, until GameManager copies the balance on entering TITLE.
int GameSaveData::GetPrevHavePoint() { return PlayerPrefs::GetInt(PREV_HAVE_POINT, 0); }

bool GameSaveData::Purchase(int _price, const std::function<void()>& _unlock) {
    // A negative price would add coins through the subtraction, so it is refused; a price of 0
    // passes.
    if (_price < 0 || GetHavePoint() < _price) return false;
    // The deduction is written without saving, then _unlock runs, and one Save covers both. Saving
    // here already could leave a store with the coins gone and the item still locked.
    ReduceHavePoint(_price, false);
    if (_unlock) _unlock();
    PlayerPrefs::Save();
    return true;
}

// ---------------------------------------------------------------- colours, selections, unlocks

void GameSaveData::SetColorNo(ColorNo _no) { PlayerPrefs::SetInt(PREV_COLOR_NO, static_cast<int>(_no)); }

GameSaveData::ColorNo GameSaveData::GetColorNo() {
    // The limit is the size of InkColor, so a colour number without an entry there reads as GREEN.
    int v = PlayerPrefs::GetInt(PREV_COLOR_NO, static_cast<int>(ColorNo::GREEN));
    // Callers index InkColor with it.
    if (v < 0 || v >= static_cast<int>(InkColor.size())) {
        WarnOnce(PREV_COLOR_NO, v, "Stored ink colour " + std::to_string(v) + " has no colour; using GREEN.");
        return ColorNo::GREEN;
    }
    return static_cast<ColorNo>(v);
}

// The underscore keeps type and number apart: type 1 item 12 gives 1_12 and type 11 item 2 gives
// 11_2, where plain joining would give 112 for both.
static std::string SkinKey(SkinType type, int no) {
    return GameSaveData::IS_SKIN_UNLOCK + std::to_string(static_cast<int>(type)) + "_" + std::to_string(no);
}

void GameSaveData::SetUnlockSkin(SkinType _type, int _no, bool _save) { SetFlag(SkinKey(_type, _no), true, _save); }
void GameSaveData::SetLockSkin(SkinType _type, int _no, bool _save) { SetFlag(SkinKey(_type, _no), false, _save); }

// Items 0 and 1 of the types from HEAD to FEET are free, whatever is stored. SetLockSkin on one of
// them writes its flag, but the item still counts as unlocked.
bool GameSaveData::IsUnlockSkin(SkinType _type, int _no) {
    if (IsFlagSet(SkinKey(_type, _no))) return true;
    int type = static_cast<int>(_type);
    return type >= static_cast<int>(SkinType::HEAD) && type <= static_cast<int>(SkinType::FEET) &&
           (_no == 0 || _no == 1);
}

void GameSaveData::SetSelectSkinNo(SkinType _type, int _no, bool _save) {
    PlayerPrefs::SetInt(Key(SELECT_SKIN_NO, static_cast<int>(_type)), _no);
    SaveIf(_save);
}

int GameSaveData::GetSelectSkinNo(SkinType _type) {
    // With nothing stored, legs start on item 1 and every other type answers -1, so callers must
    // deal with -1 before using the result as an index.
    int def = _type == SkinType::LEGS ? 1 : -1;
    return PlayerPrefs::GetInt(Key(SELECT_SKIN_NO, static_cast<int>(_type)), def);
}

namespace {

// Items 0 to count - 1 for which `unlocked` holds.
int CountUnlocked(int count, const std::function<bool(int)>& unlocked) {
    int n = 0;
    for (int no = 0; no < count; ++no) n += unlocked(no) ? 1 : 0;
    return n;
}

template <class Catalogue>
int CatalogueNum() {
    Catalogue* catalogue = Catalogue::Instance();
    // A missing catalogue counts as empty, so the unlock counts become 0 instead of failing.
    return catalogue ? catalogue->GetNum() : 0;
}

}  // namespace

// A missing catalogue answers false, but one with no items of this type answers true, since no
// locked item is found.
bool GameSaveData::IsUnlockAllSkin(SkinType _type) {
    SkinListManager* skins = SkinListManager::Instance();
    if (!skins) return false;
    for (int no = 0; no < skins->GetNum(_type); ++no)
        if (!IsUnlockSkin(_type, no)) return false;
    return true;
}

int GameSaveData::GetNumUnlockSkin(SkinType _type) {
    SkinListManager* skins = SkinListManager::Instance();
    // Goes through IsUnlockSkin, so the free items are counted as well as the bought ones.
    return CountUnlocked(skins ? skins->GetNum(_type) : 0, [_type](int no) { return IsUnlockSkin(_type, no); });
}

// Like the counts below, this includes the items that are free from the start: with a filled
// catalogue and nothing bought it is 1.
int GameSaveData::GetNumUnlockSword() { return CountUnlocked(CatalogueNum<SwordHiltListManager>(), IsUnlockSword); }
int GameSaveData::GetNumUnlockWeapon() { return CountUnlocked(CatalogueNum<WeaponListManager>(), IsUnlockWeapon); }
int GameSaveData::GetNumUnlockInk() { return CountUnlocked(CatalogueNum<InkListManager>(), IsUnlockInk); }
int GameSaveData::GetNumUnlockSwordEffect() {
    return CountUnlocked(CatalogueNum<SwordEffectListManager>(), IsUnlockSwordEffect);
}

void GameSaveData::SetUnlockSword(int _no, bool _save) { SetFlag(Key(IS_SWORD_UNLOCK, _no), true, _save); }
void GameSaveData::SetLockSword(int _no, bool _save) { SetFlag(Key(IS_SWORD_UNLOCK, _no), false, _save); }
// Sword 0 is free without a stored flag, which also means SetLockSword cannot lock it.
bool GameSaveData::IsUnlockSword(int _no) { return _no == 0 || IsFlagSet(Key(IS_SWORD_UNLOCK, _no)); }
// Stores the number as given; whether the item exists and is unlocked is for the caller to check.
// The other selection setters work the same way.
void GameSaveData::SetSelectSwordNo(int _no, bool _save) {
    PlayerPrefs::SetInt(SELECT_SWORD_NO, _no);
    SaveIf(_save);
}
int GameSaveData::GetSelectSwordNo() { return PlayerPrefs::GetInt(SELECT_SWORD_NO, 0); }

void GameSaveData::SetUnlockWeapon(int _no, bool _save) { SetFlag(Key(IS_WEAPON_UNLOCK, _no), true, _save); }
void GameSaveData::SetLockWeapon(int _no, bool _save) { SetFlag(Key(IS_WEAPON_UNLOCK, _no), false, _save); }
bool GameSaveData::IsUnlockWeapon(int _no) { return _no == 0 || IsFlagSet(Key(IS_WEAPON_UNLOCK, _no)); }
void GameSaveData::SetSelectWeaponNo(int _no, bool _save) {
    PlayerPrefs::SetInt(SELECT_WEAPON_NO, _no);
    SaveIf(_save);
}
int GameSaveData::GetSelectWeaponNo() { return PlayerPrefs::GetInt(SELECT_WEAPON_NO, 0); }
// The enemy's weapon has its own key, so choosing it leaves the player's selection alone.
void GameSaveData::SetSelectEnemyWeaponNo(int _no, bool _save) {
    PlayerPrefs::SetInt(SELECT_ENEMY_WEAPON_NO, _no);
    SaveIf(_save);
}
int GameSaveData::GetSelectEnemyWeaponNo() { return PlayerPrefs::GetInt(SELECT_ENEMY_WEAPON_NO, 0); }

void GameSaveData::SetUnlockWeaponsPuck(int _no, bool _save) { SetFlag(Key(IS_WEAPON_PUCKS_UNLOCK, _no), true, _save); }
// Unlike IsUnlockWeapon this has no free item: number 0 is locked too until its flag is set.
bool GameSaveData::IsUnlockWeaponsPuck(int _no) { return IsFlagSet(Key(IS_WEAPON_PUCKS_UNLOCK, _no)); }

void GameSaveData::SetUnlockInk(int _no, bool _save) { SetFlag(Key(IS_INK_UNLOCK, _no), true, _save); }
void GameSaveData::SetLockInk(int _no, bool _save) { SetFlag(Key(IS_INK_UNLOCK, _no), false, _save); }
// Two inks are free, so GetNumUnlockInk starts at 2 when the catalogue holds at least two.
bool GameSaveData::IsUnlockInk(int _no) { return _no == 0 || _no == 1 || IsFlagSet(Key(IS_INK_UNLOCK, _no)); }
void GameSaveData::SetSelectInkNo(int _no, bool _save) {
    PlayerPrefs::SetInt(SELECT_INK_NO, _no);
    SaveIf(_save);
}
int GameSaveData::GetSelectInkNo() { return PlayerPrefs::GetInt(SELECT_INK_NO, 0); }

void GameSaveData::SetUnlockSwordEffect(int _no, bool _save) { SetFlag(Key(IS_SWORD_EFFECT_UNLOCK, _no), true, _save); }
void GameSaveData::SetLockSwordEffect(int _no, bool _save) { SetFlag(Key(IS_SWORD_EFFECT_UNLOCK, _no), false, _save); }
bool GameSaveData::IsUnlockSwordEffect(int _no) { return _no == 0 || IsFlagSet(Key(IS_SWORD_EFFECT_UNLOCK, _no)); }
void GameSaveData::SetSelectSwordEffectNo(int _no, bool _save) {
    PlayerPrefs::SetInt(SELECT_SWORD_EFFECT_NO, _no);
    SaveIf(_save);
}
int GameSaveData::GetSelectSwordEffectNo() { return PlayerPrefs::GetInt(SELECT_SWORD_EFFECT_NO, 0); }

// ---------------------------------------------------------------- stage, level, fight

bool GameSaveData::IsBonusStage() { return IsFlagSet(PREF_IS_BONUS_STAGE); }
// Takes no save argument; the value lasts beyond this run once something else saves the store.
void GameSaveData::set_IsBonusStage(bool value) { PlayerPrefs::SetInt(PREF_IS_BONUS_STAGE, value ? 1 : 0); }
void GameSaveData::SetSelectBonusStageNo(int _no) { PlayerPrefs::SetInt(PREF_SELECT_BONUS_STAGE_NO, _no); }
int GameSaveData::GetSelectBonusStageNo() { return PlayerPrefs::GetInt(PREF_SELECT_BONUS_STAGE_NO, 0); }

int GameSaveData::GetHighLevel() {
    int v = PlayerPrefs::GetInt(PREF_HIGH_LEVEL, 1);
    // Keeps the level inside 1 to MAX_STAGE for its users: a stored 0 would make (level - 1) / 10
    // in IsStrongEnemyStageLevel work on a negative number.
    if (v < 1 || v > MAX_STAGE) {
        WarnOnce(PREF_HIGH_LEVEL, v, "Stored level " + std::to_string(v) + " is out of range; reading it clamped.");
        v = std::clamp(v, 1, MAX_STAGE);
    }
    return v;
}

bool GameSaveData::SetHighLevel(int _level, bool _save) {
    // Normally the level can just rise: with 12 stored, 12 or less is refused and 13 is taken. In
    // developer use any level passes and is then clamped. True means that a level was written, not
    // that it differs from the old one.
    if (GetHighLevel() >= _level && !DeveloperMayLowerLevel()) return false;
    StoreLevel(_level);
    SaveIf(_save);
    return true;
}

// Skips the rising-level rule and does not save, so the caller must decide when a jump is allowed.
void GameSaveData::SetDebugHighLevel(int _level) { StoreLevel(_level); }

// Tells whether the current level is one of the strong-enemy levels of its group of ten. The
// levels are drawn at random once, on the first call in a new group, and kept in the store, so
// later calls and restarts can give the same answer. The call therefore writes to the store, but
// it does not save. At level 23 the group is 2 and two levels are drawn from 21, 22, 23, 24, 26,
// 27, 28 and 29.
bool GameSaveData::IsStrongEnemyStageLevel() {
    const int level = GetHighLevel();
    // Subtracting 1 keeps the tenth level in its own group: 20 gives 1 and 21 gives 2.
    const int group = (level - 1) / 10;
    const int count = std::min(group, 3);  // none in 1..10, one in 11..20, two in 21..30, three from 31
    // The default of -1 matches no group, so the very first call takes the other branch, even for
    // group 0.
    if (PlayerPrefs::GetInt(PREF_EVERY_10_STAGE_NO, -1) == group) {
        Log::Info("前と同じステージグループ");
        if (count == 0) return false;
    } else {
        Log::Info("前と違うステージグループ");
        // Stored before the early return below, so group 0 is remembered although nothing is drawn
        // for it.
        PlayerPrefs::SetInt(PREF_EVERY_10_STAGE_NO, group);
        tempStageGroupNoList.clear();
        for (int i = 1; i <= 10; ++i) tempStageGroupNoList.push_back(group * 10 + i);
        // The boss level and the several-enemies level never get a strong enemy.
        tempStageGroupNoList.erase(tempStageGroupNoList.begin() + 9);
        // The tenth entry goes first so that index 4 still points at the fifth level; the eight
        // left are more than the three draws need.
        tempStageGroupNoList.erase(tempStageGroupNoList.begin() + 4);
        if (count == 0) return false;
        for (int i = 0; i < count; ++i) {
            int index = engine::Random::Range(0, static_cast<int>(tempStageGroupNoList.size()));
            PlayerPrefs::SetInt(Key(PREF_STRONG_ENEMY_STAGE_LEVEL, i), tempStageGroupNoList[index]);
            // Taking the drawn level out of the list keeps the next draw from choosing it again.
            tempStageGroupNoList.erase(tempStageGroupNoList.begin() + index);
        }
    }
    bool strong = false;
    for (int i = 0; i < count; ++i) {
        // A missing entry reads as 0, which cannot match because the level is at least 1.
        int drawn = PlayerPrefs::GetInt(Key(PREF_STRONG_ENEMY_STAGE_LEVEL, i), 0);
        Log::Info(std::to_string(i) + "_STRONG_ENEMY_STAGE_NO " + std::to_string(drawn));
        // The loop goes on after a match so that each drawn level gets its log line.
        if (drawn == level) strong = true;
    }
    return strong;
}

GameSaveData::StageObjectType GameSaveData::GetStageObjectType() {
    // The stored number is cast without a range check, as in the three other state getters below,
    // so a switch on the result should allow for unknown values.
    return static_cast<StageObjectType>(PlayerPrefs::GetInt(PREF_STAGE_OBJECT, 0));
}

void GameSaveData::SetStageObjectType(StageObjectType _type, bool _save) {
    Log::Info("ステージオブジェクト：" + NameOr(_type, {"NONE", "BOMB", "TRAMPOLINE"}));
    PlayerPrefs::SetInt(PREF_STAGE_OBJECT, static_cast<int>(_type));
    SaveIf(_save);
}

GameSaveData::BeforeStageObjectType GameSaveData::GetBeforeStageObjectType() {
    return static_cast<BeforeStageObjectType>(PlayerPrefs::GetInt(PREF_BEFORE_STAGE_OBJECT, 0));
}

void GameSaveData::SetBeforeStageObjectType(BeforeStageObjectType _type, bool _save) {
    // Here 0 is logged as BOMB, while SetStageObjectType logs 0 as NONE, so a number of one type
    // does not fit the other.
    Log::Info("ステージオブジェクト：" + NameOr(_type, {"BOMB", "TRAMPOLINE_SIDE", "TRAMPOLINE_CENTER", "MAX"}));
    PlayerPrefs::SetInt(PREF_BEFORE_STAGE_OBJECT, static_cast<int>(_type));
    SaveIf(_save);
}

GameSaveData::ChallengeModeState GameSaveData::GetChallengeModeState() {
    return static_cast<ChallengeModeState>(PlayerPrefs::GetInt(PREF_CHALLENGE_MODE, 0));
}

void GameSaveData::SetChallengeModeState(ChallengeModeState _value, bool _save) {
    PlayerPrefs::SetInt(PREF_CHALLENGE_MODE, static_cast<int>(_value));
    SaveIf(_save);
    Log::Info("チャレンジモード変更：" + NameOr(_value, {"NONE", "ACTIVE", "REJECTION"}));
}

GameSaveData::MinigameModeState GameSaveData::GetMinigameModeState() {
    return static_cast<MinigameModeState>(PlayerPrefs::GetInt(PREF_MINI_GAME_MODE, 0));
}

void GameSaveData::SetMinigameModeState(MinigameModeState _value, bool _save) {
    PlayerPrefs::SetInt(PREF_MINI_GAME_MODE, static_cast<int>(_value));
    SaveIf(_save);
    Log::Info("ミニゲームモード変更：" + NameOr(_value, {"NONE", "ACTIVE", "REJECTION"}));
}

// Answers -1 while nothing is stored, which leaves 0 free as a real button number.
int GameSaveData::GetOpenAttackButtonNo() { return PlayerPrefs::GetInt(PREF_OPEN_ATTACK_BUTTON, -1); }
void GameSaveData::SetOpenAttackButtonNo(int _no, bool _save) {
    PlayerPrefs::SetInt(PREF_OPEN_ATTACK_BUTTON, _no);
    SaveIf(_save);
}

// A count below 0 (a damaged save) reads as 0, so that buying from it raises the level it shows.
int GameSaveData::GetUpgradeNum(UpgradeType _type) {
    const std::string key = Key(PREF_UPGRADE, static_cast<int>(_type));
    const int v = PlayerPrefs::GetInt(key, 0);
    if (v >= 0) return v;
    // The key includes the upgrade type, so damage to one type does not silence the warning for
    // another.
    WarnOnce(key.c_str(), v, "Stored upgrade count " + std::to_string(v) + " under " + key + " is damaged; reading it as 0.");
    return 0;
}
// Saturates at INT_MAX instead of wrapping to a negative count.
void GameSaveData::AddUpgradeNum(UpgradeType _type, bool _save) {
    // Reading through the getter repairs a damaged count: a stored -3 reads as 0 and is replaced
    // by 1.
    const int n = GetUpgradeNum(_type);
    SetUpgradeNum(_type, n < INT_MAX ? n + 1 : n, _save);
}
// Writes the value unchecked; a negative one is caught later by GetUpgradeNum.
void GameSaveData::SetUpgradeNum(UpgradeType _type, int _value, bool _save) {
    PlayerPrefs::SetInt(Key(PREF_UPGRADE, static_cast<int>(_type)), _value);
    SaveIf(_save);
}

// ---------------------------------------------------------------- flags, profile, options

bool GameSaveData::IsPlayedTutorial() { return IsFlagSet(PREF_PLAY_TUTORIAL); }
bool GameSaveData::SetPlayedTutorial(bool _save) {
    SetFlag(PREF_PLAY_TUTORIAL, true, _save);
    return false;
}

// Works the other way round from the tutorial flag: true while nothing or 0 is stored, and false
// once SetFirstGift has written 1.
bool GameSaveData::IsFirstGift() { return PlayerPrefs::GetInt(PREF_FIRST_GIFT, 0) == 0; }
bool GameSaveData::SetFirstGift(bool _save) {
    SetFlag(PREF_FIRST_GIFT, true, _save);
    return false;
}

std::string GameSaveData::GetPlayerName() { return PlayerPrefs::GetString(PREF_PLAYER_NAME, ""); }
void GameSaveData::SetPlayerName(const std::string& _name, bool _save) {
    PlayerPrefs::SetString(PREF_PLAYER_NAME, _name);
    SaveIf(_save);
}

int GameSaveData::GetPlayerCountry() { return PlayerPrefs::GetInt(PREF_PLAYER_COUNTRY, 0); }
void GameSaveData::SetPlayerCountry(int _no, bool _save) {
    PlayerPrefs::SetInt(PREF_PLAYER_COUNTRY, _no);
    SaveIf(_save);
}

// The device decides just until the player does: with a vibrator the default is on, but a stored 0
// from SetVibe wins over it.
bool GameSaveData::IsPlayVibe() { return IsFlagSet(IS_PLAY_VIBE, engine::Vibrator::HasVibrator() ? 1 : 0); }
void GameSaveData::SetVibe(bool _value, bool _save) { SetFlag(IS_PLAY_VIBE, _value, _save); }

// ---------------------------------------------------------------- developer picks

int GameSaveData::GetDebugSelectStage() { return PlayerPrefs::GetInt(PREF_DEBUG_STAGE_NO, 0); }
// The developer picks are neither saved here nor tied to IsDebug, so code that uses them must ask
// for developer mode itself.
void GameSaveData::SetDebugSelectStage(int _no) { PlayerPrefs::SetInt(PREF_DEBUG_STAGE_NO, _no); }
int GameSaveData::GetDebugSelectMyWeapon() { return PlayerPrefs::GetInt(PREF_DEBUG_MY_WEAPON_NO, 0); }
void GameSaveData::SetDebugSelectMyWeapon(int _no) { PlayerPrefs::SetInt(PREF_DEBUG_MY_WEAPON_NO, _no); }
int GameSaveData::GetDebugSelectEnemyWeapon() { return PlayerPrefs::GetInt(PREF_DEBUG_ENEMY_WEAPON_NO, 0); }
void GameSaveData::SetDebugSelectEnemyWeapon(int _no) { PlayerPrefs::SetInt(PREF_DEBUG_ENEMY_WEAPON_NO, _no); }

namespace {
// A fresh world has made no choices for the coming fight.
[[maybe_unused]] const bool kResetsWithWorld = engine::World::OnReset([] {
    // Only values in memory are reset; progress in PlayerPrefs stays. -1 means that no stage or
    // sky has been picked, since 0 could be a real number.
    GameSaveData::selectStageNo = -1;
    GameSaveData::selectSkyNo = -1;
    GameSaveData::enemyColorNo = GameSaveData::ColorNo::RED;
    GameSaveData::selectMainGameMode = GameSaveData::MainGameMode::TITLE;
    // Clearing the list does not cause a new draw: IsStrongEnemyStageLevel goes by the stored
    // group number and refills the list when that changes.
    GameSaveData::tempStageGroupNoList.clear();
});
}  // namespace
