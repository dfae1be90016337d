/*
 * Draws an integer with a row of digit sprites, slot 0 holding the ones, and shifts the row and
 * two side objects to suit its length. Set is the entry point and first runs Init, which captures
 * the resting positions and the largest number that fits. Each Set then works from those captured
 * values, so repeated calls do not add up their shifts. Show picks the sprite for one slot by
 * name.
 */
#include "presentation/SpriteNumbers.h"

#include <cstdint>
#include <cstdlib>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteCollection.h"

void SpriteNumbers::Init() {
    if (isInit) return;
    // Runs once only: Set moves these same transforms, so capturing them again would take a
    // shifted position as the resting one.
    isInit = true;
    if (root) defaultPosX = root->localPosition().x;
    int n = static_cast<int>(arraySpriteNumber.size());
    if (n > MAX_DIGITS) {
        engine::Log::Warning("SpriteNumbers: only " + std::to_string(MAX_DIGITS) + " digits can be shown");
        n = MAX_DIGITS;
    }
    int64_t m = 0;
    // Adds 9, 90, 900 and so on, one term per slot, so three slots give 999.
    for (int k = 0, p = 9; k < n; ++k, p *= 10) m += p;
    max = static_cast<int>(m);
    if (objLeftAlign) leftAlign = objLeftAlign->localPosition().x;
    if (objRightAlign) rightAlign = objRightAlign->localPosition().x;
}

void SpriteNumbers::Show(engine::Sprite* s, const std::string& name) {
    if (!s || !s->collection()) return;
    int id = s->collection()->FindSpriteId(name);
    // A name the collection lacks leaves the sprite as it was.
    if (id < 0) {
        engine::Log::Error("SpriteNumbers: no sprite " + name);
        return;
    }
    s->SetSprite(id);
}

void SpriteNumbers::Set(int num) {
    Init();
    // Counts the minus sign as a character: -45 has length 3, with 5 in slot 0, 4 in slot 1 and
    // the minus in slot 2.
    length = static_cast<int>(std::to_string(num).size());
    // Wide, so that the smallest int has a magnitude.
    int64_t v = std::llabs(static_cast<int64_t>(num));
    // A number too large for the row shows as all nines, for example 12345 on three slots as 999.
    if (v > max) v = max;
    const int digits = std::min(static_cast<int>(arraySpriteNumber.size()), MAX_DIGITS);
    for (int k = 0; k < static_cast<int>(arraySpriteNumber.size()); ++k) {
        engine::Sprite* s = arraySpriteNumber[static_cast<size_t>(k)].get();
        if (!s) continue;
        bool active = k < length && k < digits;
        if (active) {
            s->gameObject()->SetActive(true);
            if (num < 0 && k == length - 1) {
                Show(s, resMinusSpriteName);
            } else {
                Show(s, resSpriteName + std::to_string(v % 10));
                // Drops the digit just shown, so the next slot takes the next higher one.
                v /= 10;
            }
        } else if (isZeroFill) {
            s->gameObject()->SetActive(true);
            // Pads the unused slots on the high side: 7 on three slots reads 007.
            Show(s, resSpriteName + "0");
        } else {
            s->gameObject()->SetActive(false);
        }
    }
    // The width beyond a single character; a spacing of 20 and three characters give 40. The root
    // then moves by 0 for RIGHT, 20 for CENTER and 40 otherwise.
    const float extra = numberSpace * static_cast<float>(length - 1);
    if (root) {
        engine::Vector3 p = root->localPosition();
        if (center == VERTICAL_CENTER::RIGHT) p.x = defaultPosX;
        else if (center == VERTICAL_CENTER::CENTER) p.x = defaultPosX + extra * 0.5f;
        else p.x = defaultPosX + extra;
        root->set_localPosition(p);
    }
    // The side objects move apart by this amount, left by minus and right by plus: 20 each for
    // CENTER in that example, else 40.
    const float o = center == VERTICAL_CENTER::CENTER ? extra * 0.5f : extra;
    if (objLeftAlign) {
        engine::Vector3 p = objLeftAlign->localPosition();
        p.x = leftAlign - o;
        objLeftAlign->set_localPosition(p);
    }
    if (objRightAlign) {
        engine::Vector3 p = objRightAlign->localPosition();
        p.x = rightAlign + o;
        objRightAlign->set_localPosition(p);
    }
}

// Includes slots that are switched off, so they have the right alpha when a longer number turns
// them on.
void SpriteNumbers::SetAlpha(float alpha) {
    for (auto& s : arraySpriteNumber)
        if (s) {
            engine::Color c = s->color();
            c.a = alpha;
            s->set_color(c);
        }
}

// Replaces the whole colour, including an alpha set earlier by SetAlpha.
void SpriteNumbers::SetColor(engine::Color color) {
    for (auto& s : arraySpriteNumber)
        if (s) s->set_color(color);
}
