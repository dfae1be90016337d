#pragma once
// The inks the player draws with: records set in the scene (colour, kind, price, how it is
// obtained, from which level it can be bought), the names and sprite names of the kinds, and the
// materials and line-end template of the rainbow and neon inks.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/render/Material.h"
#include "framework/SingletonCustom.h"

namespace engine {
class GameObject;
}

class InkListManager : public SingletonCustom<InkListManager> {
    ENGINE_COMPONENT(InkListManager)
public:
    enum class Type : int { NORMAL = 0, GOLD = 1, SILVER = 2, BRONZE = 3, RAINBOW = 4, NEON_0 = 5, NEON_1 = 6, NEON_2 = 7 };

    struct Ink {
        engine::Color color = engine::Color::white();
        Type type = Type::NORMAL;
        int price = 0;
        bool isRewardedVideo = false;
        bool isDailyBonus = false;
        int buyLevel = 0;
    };

    InkListManager();

    int GetNum() const { return static_cast<int>(inkList.size()); }
    // A number outside the catalogue (a damaged saved ink among them) logs, resets the saved
    // ink to 0 and answers for ink 0.
    engine::Color GetColor(int _no);
    Type GetType(int _no);
    int GetPrice(int _no);
    bool IsRewardedVideo(int _no);
    bool IsDailyBonus(int _no);
    int GetPurchasableLevel(int _no);
    bool IsPurchasableLevel(int _no);
    Type GetNowColorType();
    engine::Color GetNowColor();
    // A random ink that is neither owned nor a daily-bonus ink, or -1.
    int GetRandomLockInkNo();

    const std::array<std::string, 8>& TypeStr() const { return typeStr; }
    const std::array<std::string, 8>& NameStr() const { return nameStr; }

    std::vector<Ink> inkList;  // set in the scene; a number is an index
    std::array<std::string, 8> typeStr;
    std::array<std::string, 8> nameStr;
    std::vector<int> tempLockInkNoList;
    // Set in the scene.
    std::shared_ptr<engine::Material> neonMat;
    engine::Ref<engine::GameObject> neonTrailEndPref;  // the neon line-end template (NeonTrailEnd)
    std::shared_ptr<engine::Material> rainbowMat0;
    std::shared_ptr<engine::Material> rainbowMat1;

private:
    const Ink* Record(int _no);
};
