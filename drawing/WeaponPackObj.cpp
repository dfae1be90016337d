/*
 * Turns the scene's comma-separated text into a list of weapon numbers and tests whether a pack's
 * numbers are all in it. CheckMyPack runs the parse itself, so no earlier call is needed; once the
 * list holds a number, later changes to the text are ignored.
 */
#include "drawing/WeaponPackObj.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>

#include "engine/Log.h"

void WeaponPackObj::SettingWeaponNoList() {
    if (!weaponNoList.empty()) return;
    size_t start = 0;
    // The <= lets the final piece through: in "3,7" the second piece starts at 2 and ends at 3,
    // then start becomes 4 and the loop stops.
    while (start <= weaponNoData.size()) {
        size_t end = weaponNoData.find(',', start);
        if (end == std::string::npos) end = weaponNoData.size();
        const std::string piece = weaponNoData.substr(start, end - start);
        const char* begin = piece.c_str();
        char* stop = nullptr;
        errno = 0;
        const long value = std::strtol(begin, &stop, 10);
        while (stop && (*stop == ' ' || *stop == '\t')) ++stop;
        // A piece that is not a number would otherwise end the parse; it is skipped instead.
        if (stop == begin || *stop != '\0' || errno == ERANGE || value < INT32_MIN || value > INT32_MAX)
            engine::Log::Error("WeaponPackObj: \"" + piece + "\" in \"" + weaponNoData + "\" is not a weapon number");
        else
            weaponNoList.push_back(static_cast<int>(value));
        start = end + 1;
    }
}

bool WeaponPackObj::CheckMyPack(const std::vector<int>& _packNoList) {
    SettingWeaponNoList();
    // An empty _packNoList gives true.
    return std::all_of(_packNoList.begin(), _packNoList.end(), [&](int no) {
        return std::find(weaponNoList.begin(), weaponNoList.end(), no) != weaponNoList.end();
    });
}
