/*
 * SetNumber splits a text into characters, reuses or rebuilds a row of sprite slots and walks a
 * cursor from the anchor to place them; the other methods then restyle, squeeze or read that row.
 * When DIGITS_NUM is 1 or more, DigitsCorrection lays the same row out a second time, smaller.
 * Slots beyond the current text stay in the row but inactive, so SlotCount can exceed DigitsNum.
 */
#include "presentation/NumberSpriteManager.h"

#include <cstdlib>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/render/SpriteCollection.h"
#include "presentation/SpriteController.h"

using engine::Vector2;
using engine::Vector3;

// With p 0, three characters, w 10 and space 2, LEFT gives 5, CENTER gives -12 (centres -12, 0,
// 12) and RIGHT gives -31 (centres -31, -19, -7), which leaves one spacing between the last
// character and the anchor.
float NumberSpriteManager::StartX(ANCHOR_TYPE anchor, float p, int n, float scale, float templateWidth, float space) {
    const float w = scale * templateWidth;
    switch (anchor) {
        case ANCHOR_TYPE::LEFT: return p + w / 2;
        case ANCHOR_TYPE::RIGHT: return p - (static_cast<float>(n) * (space + w) - w / 2);
        case ANCHOR_TYPE::CENTER: return p - static_cast<float>(n - 1) / 2.0f * (space + w);
    }
    return p;
}

std::vector<std::string> NumberSpriteManager::SplitCharacters(const std::string& text) {
    std::vector<std::string> out;
    for (size_t i = 0; i < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        // The lead byte tells the length of the character. A byte that cannot lead counts as one
        // character of its own, so the loop moves on even in malformed text.
        size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
        // A character cut off at the end of the text is taken as the bytes that are left.
        if (i + len > text.size()) len = text.size() - i;
        out.push_back(text.substr(i, len));
        i += len;
    }
    return out;
}

void NumberSpriteManager::Awake() {
    if (CREATE_FLG) SetNumber("null", -1, -1, FONT_TYPE::MAX);
}

std::shared_ptr<engine::SpriteCollection> NumberSpriteManager::Font(FONT_TYPE f) const {
    // A negative value turns into a huge size_t and fails the same range check.
    size_t i = static_cast<size_t>(f);
    if (i >= mFont.size()) {
        engine::Log::Error("NumberSpriteManager: no font " + std::to_string(static_cast<int>(f)));
        return nullptr;
    }
    return mFont[i];
}

float NumberSpriteManager::TemplateWidth() const { return mSpritePref ? mSpritePref->GetSize().x : 0.0f; }

SpriteController* NumberSpriteManager::Slot(int i) const { return ValidSlot(i) ? mSprite[static_cast<size_t>(i)].get() : nullptr; }

void NumberSpriteManager::SetNumber(const std::string& numIn, float scale, float strSpace, FONT_TYPE fontType) {
    const std::string num = numIn == "null" ? NUM : numIn;
    const float s = scale < 0 ? SIZE : scale;
    mStrSpace = strSpace < 0 ? STR_SPACE : strSpace;
    if (fontType != FONT_TYPE::MAX) mFontType = fontType;
    // Spacing and font type are already stored when this returns; the row and the digit count stay
    // as they were.
    if (!mSpritePref) {
        engine::Log::Error("NumberSpriteManager: no character template");
        return;
    }
    const std::vector<std::string> chars = SplitCharacters(num);
    const int n = static_cast<int>(chars.size());
    mCalcVector3 = transform()->position();

    // The row is rebuilt only when it is too short; a shorter text reuses the first slots and
    // leaves the rest hidden.
    if (mSprite.empty() || SlotCount() < n) {
        for (auto& slot : mSprite)
            if (slot) engine::Destroy(slot->gameObject());
        mSprite.assign(static_cast<size_t>(n), nullptr);
    } else {
        for (auto& slot : mSprite) {
            if (!slot) continue;
            slot->gameObject()->SetActive(false);
            // Dividing by the x scale brings it back to 1, because the new scale is multiplied in
            // below and would otherwise pile up on the last one. A zero scale is left alone to
            // avoid dividing by it.
            float sx = slot->ScaleX();
            if (sx != 0) slot->set_Scale(slot->Scale() / sx);
        }
    }
    // The start assumes characters as wide as the template, while the cursor below advances by the
    // size each slot reports.
    mCalcVector3.x = StartX(mAnchorType, mCalcVector3.x, n, s, TemplateWidth(), mStrSpace);

    auto font = Font(mFontType);
    for (int i = 0; i < n; ++i) {
        auto& slot = mSprite[static_cast<size_t>(i)];
        if (slot) {
            slot->transform()->set_position(mCalcVector3);
            slot->gameObject()->SetActive(true);
            slot->SetCollectionData(font);
        } else {
            // A new slot gets its font through the template before the copy is made; a reused slot
            // gets it directly.
            mSpritePref->SetCollectionData(font);
            engine::GameObject* go = engine::Instantiate(mSpritePref->gameObject(), mCalcVector3,
                                                         engine::Quaternion::identity(), transform());
            go->SetActive(true);
            slot = go->GetComponent<SpriteController>();
            // Such a slot stays null and takes up no width, which is why the other methods test
            // each slot.
            if (!slot) continue;
            // Set on new slots alone, so reused ones keep a colour given by SetColor.
            slot->set_SpriteColor(FONT_COLOR);
        }
        // The character itself is the sprite name, and GetNumber reads it back.
        slot->set_TextureName(chars[static_cast<size_t>(i)]);
        slot->set_Scale(slot->Scale() * s);
        mCalcVector3.x += slot->GetSize().x + mStrSpace;
    }
    mFontScale = s;
    mDigitsNum = n;
    // Comes last, since it works from the scale, spacing and digit count stored by this call.
    if (DIGITS_NUM >= 1) DigitsCorrection(DIGITS_NUM);
}

// Eight characters with digits 4 give a factor of 0.5, so scale and spacing halve and the row
// takes the room of four. The stored scale and spacing are overwritten, so a second call shrinks
// further until SetNumber sets them again.
void NumberSpriteManager::DigitsCorrection(int digits) {
    if (digits >= mDigitsNum) return;
    const float f = static_cast<float>(digits) / static_cast<float>(mDigitsNum);
    mFontScale *= f;
    mStrSpace *= f;
    mCalcVector3 = transform()->position();
    mCalcVector3.x = StartX(mAnchorType, mCalcVector3.x, mDigitsNum, mFontScale, TemplateWidth(), mStrSpace);
    for (int i = 0; i < mDigitsNum && i < SlotCount(); ++i) {
        SpriteController* slot = Slot(i);
        if (!slot) continue;
        slot->transform()->set_position(mCalcVector3);
        float sx = slot->ScaleX();
        if (sx != 0) slot->set_Scale(slot->Scale() / sx * mFontScale);
        mCalcVector3.x += slot->GetSize().x + mStrSpace;
    }
}

void NumberSpriteManager::SetFont(FONT_TYPE font) {
    auto collection = Font(font);
    for (auto& slot : mSprite)
        if (slot) slot->SetCollectionData(collection);
    mFontType = font;
}

void NumberSpriteManager::SetAlpha(float alpha) {
    for (auto& slot : mSprite)
        if (slot) slot->set_ColorA(alpha);
}

void NumberSpriteManager::SetColor(engine::Color color) {
    for (auto& slot : mSprite)
        if (slot) slot->set_SpriteColor(color);
}

// c is the index that stays in place: the first slot for LEFT, the last for RIGHT, the middle for
// CENTER. With LEFT, width 10 and scale 0.5, slot 2 moves by 10 * 0.5 * (0 - 2) = -10, which
// closes the room freed by the two slots before it and keeps the spacing.
void NumberSpriteManager::SetWidthScale(float scale) {
    const int L = SlotCount();
    float c = 0;
    if (mAnchorType == ANCHOR_TYPE::RIGHT) c = static_cast<float>(L - 1);
    if (mAnchorType == ANCHOR_TYPE::CENTER) c = static_cast<float>(L - 1) / 2.0f;
    for (int i = 0; i < L; ++i) {
        SpriteController* slot = Slot(i);
        if (!slot) continue;
        // Width is read before the scale changes, as the shift is worked out from the old width.
        float w = slot->GetSize().x;
        Vector3 p = slot->transform()->position();
        p.x += w * (1 - scale) * (c - static_cast<float>(i));
        slot->transform()->set_position(p);
        slot->set_ScaleX(slot->ScaleX() * scale);
    }
}

void NumberSpriteManager::SetHeightScale(float scale, int no) {
    if (no == -1) {
        for (auto& slot : mSprite)
            if (slot) slot->set_ScaleY(slot->ScaleY() * scale);
        return;
    }
    if (SpriteController* slot = Slot(no)) slot->set_ScaleY(slot->ScaleY() * scale);
}

engine::Transform* NumberSpriteManager::GetTransform(int no) {
    // -1, an index out of range or an empty slot gives the manager's own transform.
    if (no != -1 && ValidSlot(no)) return Slot(no)->transform();
    return transform();
}

int NumberSpriteManager::GetNumber(int no) {
    if (no == -1 || !ValidSlot(no)) return 0;
    // A character that is not a digit reads as 0.
    std::string name = Slot(no)->TextureName();
    char* end = nullptr;
    long v = std::strtol(name.c_str(), &end, 10);
    // Parsing must reach the end of the name, so "7" gives 7 and "7a" gives 0. The empty name
    // needs its own test because parsing ends there at once.
    return (!name.empty() && *end == '\0') ? static_cast<int>(v) : 0;
}

Vector3 NumberSpriteManager::GetCenterPos(int no) {
    if (mSprite.empty()) return transform()->position();
    if (no != -1 && no < SlotCount()) {
        SpriteController* slot = Slot(no);
        return slot ? slot->transform()->position() : transform()->position();
    }
    // Counts the leading active slots, so hidden ones do not pull the centre aside; centres at 0,
    // 12 and 24 give 12.
    int run = 0;
    while (run < SlotCount() && Slot(run) && Slot(run)->gameObject()->activeSelf()) ++run;
    if (run == 0) return transform()->position();
    return (Slot(0)->transform()->position() + Slot(run - 1)->transform()->position()) * 0.5f;
}
