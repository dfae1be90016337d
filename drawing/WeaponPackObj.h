#pragma once
// The display model of a weapon pack in the skin shop; knows which weapons the pack holds.
#include <string>
#include <vector>

#include "engine/Component.h"

class WeaponPackObj : public engine::Component {
    ENGINE_COMPONENT(WeaponPackObj)
public:
    // Parses weaponNoData into weaponNoList, once.
    void SettingWeaponNoList();
    // Every number of _packNoList is one of this model's weapons.
    bool CheckMyPack(const std::vector<int>& _packNoList);

    std::string weaponNoData;  // set in the scene: weapon numbers separated by commas
    std::vector<int> weaponNoList;
};
