/*
 * Tells which characters the font string holds. A single code point is looked up directly, while a
 * string is first grouped by TextElements, so that a base and its marks are looked up as one unit.
 */
#include "modes/CutomCharacterList.h"

#include <vector>

#include "modes/NameRules.h"

namespace {

bool Extends(char32_t c) {
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0x1F3FB && c <= 0x1F3FF) ||
           c == 0x200D || (c >= 0xE0100 && c <= 0xE01EF) || c == 0x3099 || c == 0x309A;
}

std::string DefaultFont() {
    std::u32string chars;
    for (char32_t c = 0x20; c < 0x7F; ++c) chars += c;
    for (char32_t c = 0xA1; c <= 0xFF; ++c) chars += c;
    for (char32_t c = 0x391; c <= 0x3C9; ++c) chars += c;
    for (char32_t c = 0x401; c <= 0x45F; ++c) chars += c;
    return NameRules::Encode(chars);
}

}  // namespace

CutomCharacterList::CutomCharacterList() : customFont(DefaultFont()) {}

std::vector<std::string> CutomCharacterList::TextElements(std::string_view utf8) {
    std::vector<std::string> elements;
    const std::u32string text = NameRules::Decode(utf8);
    bool joinNext = false;
    for (char32_t c : text) {
        // A mark at the very start has nothing to join and opens its own element. After U+200D the
        // next character joins whatever it is, so three emoji linked by two joiners give one
        // element.
        if (!elements.empty() && (Extends(c) || joinNext)) {
            elements.back() += NameRules::Encode(std::u32string(1, c));
        } else {
            elements.push_back(NameRules::Encode(std::u32string(1, c)));
        }
        joinNext = c == 0x200D;
    }
    return elements;
}

bool CutomCharacterList::CheckCanUseCharacter(char32_t _char) const {
    return NameRules::Decode(customFont).find(_char) != std::u32string::npos;
}

int CutomCharacterList::CheckCanUseCharacter(std::string_view _str) const {
    const std::vector<std::string> elements = TextElements(_str);
    // An element of several code points must stand in customFont as the same unbroken sequence. If
    // the font holds only "b", "ab" gives 1.
    for (size_t i = 0; i < elements.size(); ++i)
        if (customFont.find(elements[i]) != std::string::npos) return static_cast<int>(i);
    return -1;
}
