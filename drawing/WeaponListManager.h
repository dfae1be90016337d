#pragma once
// Every weapon of the game: the 99 records set in the scene, and the fixed tables that decide
// which weapons the player can meet at which level (a default set, 14 packs opening every ten
// levels, and the special weapons of the boss and several-enemies levels).
#include <array>
#include <string>
#include <vector>

#include "drawing/DisplayOrder.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "framework/SingletonCustom.h"

class WeaponScript;

class WeaponListManager : public SingletonCustom<WeaponListManager> {
    ENGINE_COMPONENT(WeaponListManager)
public:
    enum class WeaponType {
        TWO_HANDED_SWORD = 0,
        DUAL_WIELD = 1,
        HUMMER = 2,
        TWO_HANDED_BLUNT_INSTRUMENT = 3,
        GUN = 4,
        BOW = 5,
        MONK = 6,
        ROCKET_PUNCH = 7,
    };

    enum class SpecialWeaponType {
        NONE = 0,
        GATLING_GUN = 1,
        FLAMETHROWER = 2,
        LASER_GUN = 3,
        BOW = 4,
        BAZOOKA = 5,
        TANK = 6,
        CRANE = 7,
        POWER_SUITS = 8,
        CHAIN_SAW = 9,
        PIKACHU = 10,
        ROCKET_PUNCH = 11,
        MR_POTATO_HEAD = 12,
        ELECTRIC_SCOOTER = 13,
        HELICOPTER = 14,
        FIGHTER_PLANE = 15,
        DRAGON = 16,
        QUADRUPLE_ROCKET_LAUNCHER = 17,
        CAR = 18,
        SAWTOOTH_LAUNCHER = 19,
        MACHINE_GUN = 20,
    };

    struct Weapon {
        engine::Ref<WeaponScript> weapon;  // the model template
        WeaponType type = WeaponType::TWO_HANDED_SWORD;
        float scale = 1.0f;
        bool isReverseDualWield = false;
        bool isCreateWeaponOnly = false;
        engine::Vector2 hintPosOffset;
        SpecialWeaponType specialWeaponType = SpecialWeaponType::NONE;
    };

    using OrderInsertData = DisplayOrder::InsertData;

    static constexpr int PRICE = 3000;
    static constexpr int PACK_LEVEL_STEP = 10;
    static constexpr int PACK_FIRST_LEVEL = 11;

    WeaponListManager();

    // Records; a number outside the catalogue logs, resets the saved weapon to 0 and answers
    // for weapon 0.
    int GetNum() const { return static_cast<int>(weaponList.size()); }
    WeaponType GetType(int _no);
    float GetScale(int _no);
    bool IsReverseDualWield(int _no);
    engine::Vector2 GetHintPosOffset(int _no);
    bool IsCreateWeaponOnly(int _no);
    SpecialWeaponType GetSpecialWeaponType(int _no);
    // The name of the fighter's animator controller for the weapon's kind.
    std::string GetAnimatorController(int _weaponNo);
    int GetPrice(int _no);
    bool IsAdWeapon(int _no);
    WeaponScript* InstantiateWeapon(int _no);
    WeaponScript* InstantiateRandomWeapon();
    std::string GetWeaponTemplateName(int _no);

    // Level table, at the player's level.
    std::vector<int> GetAvailableWeaponsNo();
    int GetAddSpecialWeaponsNo();
    std::vector<int> GetBossStageWeaponNo();
    std::vector<int> GetBonusStageWeaponNo();
    const std::vector<int>& GetDefaultWeaponsNo() const;
    int GetOpenWeaponPackNum() const;
    bool IsCanGetLevelWeaponPuck(int _no) const;
    int GetCanGetLevelWeaponPuck(int _no) const;
    int GetWeaponsPuckNoNowLevel() const;
    const std::vector<int>& GetPuckWeaponNo(int _index) const;

    // Weapons just given by a reward screen; not saved.
    std::vector<int> GetAcquiredWeapons() const { return acquiredWeapons; }
    void AddAcquiredWeapons(int _no) { acquiredWeapons.push_back(_no); }
    void SetAcquiredWeapons(const std::vector<int>& _no) { acquiredWeapons = _no; }
    void ResetAcquiredWeapons() { acquiredWeapons.clear(); }

    const std::vector<int>& GetOrder();
    int CheckOrderInsertData(int _orderNo) const;

    const std::array<std::string, 8>& WeaponTypeStr() const { return weaponTypeStr; }
    const std::array<std::string, 21>& SpecialWeaponTypeStr() const { return specialWeaponTypeStr; }

    std::vector<Weapon> weaponList;                // set in the scene; a number is an index
    std::vector<std::string> animatorControllers;  // set in the scene, by WeaponType
    std::array<std::string, 8> weaponTypeStr;
    std::array<std::string, 21> specialWeaponTypeStr;
    std::vector<std::vector<int>> availableWeaponsNoArray;
    std::vector<std::vector<int>> abTestAvailableWeaponsNoArray;
    std::vector<int> tempAvailableWeaponsNoList;
    std::array<int, 10> antiMultiEnemiesWeaponsNoArray{};
    std::array<int, 10> antiBossWeaponsNoArray{};
    std::vector<OrderInsertData> orderInsertData;
    std::vector<int> orderTemp;
    std::vector<int> order;
    std::vector<int> acquiredWeapons;

private:
    const Weapon* Record(int _no);
    // The number itself, or 0 after the range fallback.
    int CheckNo(int _no);
};
