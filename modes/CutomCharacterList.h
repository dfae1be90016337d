#pragma once
// Which characters the game's custom font can draw, for the text fields: a text element that the
// font lacks is marked or dropped before a typed text is shown.
#include <string>
#include <string_view>

#include "framework/SingletonCustom.h"

class CutomCharacterList : public SingletonCustom<CutomCharacterList> {
    ENGINE_COMPONENT(CutomCharacterList)
public:
    // Scene setting: every character the font holds (UTF-8). By default the printable ASCII,
    // Latin-1, Greek and Cyrillic letters the game's font draws.
    std::string customFont;

    CutomCharacterList();

    bool CheckCanUseCharacter(char32_t _char) const;
    // The index (in text elements) of the first element of `_str` that the font holds, or -1.
    int CheckCanUseCharacter(std::string_view _str) const;

    // A text cut into text elements: a character with the marks, variation selectors and joined
    // characters that belong to it.
    static std::vector<std::string> TextElements(std::string_view utf8);
};
