#pragma once
// Draws a short text with one sprite per character, made at run time from a template, laid
// out from an anchor with a spacing, and shrunk to a given number of character widths.
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Transform.h"

class SpriteController;
namespace engine {
class SpriteCollection;
}

class NumberSpriteManager : public engine::Component {
    ENGINE_COMPONENT(NumberSpriteManager)
public:
    enum class FONT_TYPE : int { NORMAL = 0, MAX = 1 };
    enum class ANCHOR_TYPE : int { LEFT = 0, RIGHT = 1, CENTER = 2 };

    // Scene settings.
    FONT_TYPE mFontType = FONT_TYPE::NORMAL;
    std::vector<std::shared_ptr<engine::SpriteCollection>> mFont;
    engine::Ref<SpriteController> mSpritePref;
    ANCHOR_TYPE mAnchorType = ANCHOR_TYPE::LEFT;
    float SIZE = 0;
    float STR_SPACE = 0;
    std::string NUM;
    bool CREATE_FLG = false;
    int DIGITS_NUM = -1;
    engine::Color FONT_COLOR = engine::Color::white();

    void Awake() override;

    // "null" draws NUM; a negative scale or spacing takes SIZE or STR_SPACE; MAX keeps the font.
    void SetNumber(const std::string& num, float scale, float strSpace, FONT_TYPE fontType);
    void DigitsCorrection(int digits);
    void SetFont(FONT_TYPE font);
    void SetAlpha(float alpha);
    void SetColor(engine::Color color);
    void SetAnchorType(ANCHOR_TYPE type) { mAnchorType = type; }
    void SetWidthScale(float scale);
    void SetHeightScale(float scale, int no);
    engine::Transform* GetTransform(int no);
    int GetNumber(int no);
    engine::Vector3 GetCenterPos(int no);

    int SlotCount() const { return static_cast<int>(mSprite.size()); }
    SpriteController* Slot(int i) const;
    float FontScale() const { return mFontScale; }
    float StrSpace() const { return mStrSpace; }
    int DigitsNum() const { return mDigitsNum; }

    // x of the first character's centre for a row of n characters from cursor x p.
    static float StartX(ANCHOR_TYPE anchor, float p, int n, float scale, float templateWidth, float space);
    // The characters of a UTF-8 text, one text each.
    static std::vector<std::string> SplitCharacters(const std::string& text);

private:
    std::shared_ptr<engine::SpriteCollection> Font(FONT_TYPE f) const;
    float TemplateWidth() const;
    bool ValidSlot(int no) const { return no >= 0 && no < SlotCount() && mSprite[static_cast<size_t>(no)]; }

    std::vector<engine::Ref<SpriteController>> mSprite;
    engine::Vector3 mCalcVector3;
    float mStrSpace = 0;
    int mDigitsNum = 0;
    float mFontScale = 1;
};
