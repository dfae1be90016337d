#pragma once
// An integer on a fixed row of digit sprites placed in the scene: a minus sprite, optional
// leading zeros, clamping to what the row can show, and an alignment that moves the row's parent
// and two companion objects.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Transform.h"

namespace engine {
class Sprite;
}

class SpriteNumbers : public engine::Component {
    ENGINE_COMPONENT(SpriteNumbers)
public:
    enum class VERTICAL_CENTER : int { RIGHT = 0, CENTER = 1, LEFT = 2 };
    static constexpr int MAX_DIGITS = 9;  // so that the largest value fits an int

    // Scene settings; element 0 shows the ones digit.
    std::vector<engine::Ref<engine::Sprite>> arraySpriteNumber;
    engine::Ref<engine::Transform> root;
    VERTICAL_CENTER center = VERTICAL_CENTER::RIGHT;
    float numberSpace = 0;
    engine::Ref<engine::Transform> objLeftAlign;
    engine::Ref<engine::Transform> objRightAlign;
    std::string resSpriteName = "number_";
    bool isZeroFill = false;
    std::string resMinusSpriteName = "number_minus";

    void Awake() override { Init(); }

    void Set(int num);
    void SetAlpha(float alpha);
    void SetColor(engine::Color color);
    int NumLength() const { return length; }
    float NumSpace() const { return numberSpace; }
    const std::string& SpriteName() const { return resSpriteName; }
    const std::vector<engine::Ref<engine::Sprite>>& GetArraySpriteNumbers() const { return arraySpriteNumber; }
    int Max() const { return max; }

private:
    void Init();
    void Show(engine::Sprite* s, const std::string& name);

    int length = 0;
    int max = 0;
    float defaultPosX = 0;
    bool isInit = false;
    float leftAlign = 0, rightAlign = 0;
};
