/*
 * Cleans and measures typed text by decoding UTF-8 to code points, working on those, and encoding
 * the result again. Two paths use these helpers: CleanPlayerName prepares a name for saving, while
 * the English and Japanese filters first remove the forbidden words and then keep only characters
 * on an allow-list. Since Decode skips broken bytes, whatever has passed through it and Encode is
 * well-formed UTF-8.
 */
#include "modes/NameRules.h"

#include <algorithm>

namespace NameRules {

// After a failure it moves on by one byte only, so a valid character right behind a broken one
// survives. For E3 81 41, E3 fails at 41, 81 cannot start a character, and 41 is kept as "A".
std::u32string Decode(std::string_view s) {
    std::u32string out;
    size_t i = 0;
    while (i < s.size()) {
        const unsigned char b = static_cast<unsigned char>(s[i]);
        // The leading bits give the length in bytes; 0 marks a byte that cannot start a character,
        // such as a stray continuation byte.
        size_t len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
        if (len == 0 || i + len > s.size()) {
            ++i;
            continue;
        }
        // Keeps the payload bits of the first byte; each later byte adds six more. E3 81 82 gives
        // 3, then 3 * 64 + 1 = 193, then 193 * 64 + 2 = 12354, which is U+3042.
        char32_t cp = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
        bool ok = true;
        for (size_t k = 1; k < len; ++k) {
            const unsigned char c = static_cast<unsigned char>(s[i + k]);
            if ((c & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (c & 0x3F);
        }
        // Overlong forms, surrogates and values past the last code point are not characters.
        static constexpr char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
        // kMin is indexed by length, so C0 80, a two-byte form of 0, is refused because 0 is below
        // 0x80.
        if (!ok || cp < kMin[len] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) {
            ++i;
            continue;
        }
        out += cp;
        i += len;
    }
    return out;
}

// The inverse of Decode, without checks of its own: it expects valid code points, which is what
// Decode yields.
std::string Encode(std::u32string_view text) {
    std::string out;
    for (char32_t c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::string DropControlCharacters(std::string_view utf8) {
    std::u32string kept;
    for (char32_t c : Decode(utf8)) {
        const bool control = c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029;
        if (!control) kept += c;
    }
    return Encode(kept);
}

std::string LimitCodePoints(std::string_view utf8, size_t limit) {
    std::u32string text = Decode(utf8);
    if (text.size() > limit) text.resize(limit);
    return Encode(text);
}

// A tab or line feed does not count as blank; CleanPlayerName has already dropped those before
// asking.
bool IsBlankOnly(std::string_view utf8) {
    for (char32_t c : Decode(utf8))
        if (c != U' ' && c != U'\u3000') return false;
    return true;
}

std::string RemoveWords(std::string text, const std::vector<std::string>& words) {
    for (const std::string& w : words) {
        // An empty word would be found everywhere and erase nothing, so the loop below would never
        // end.
        if (w.empty()) continue;
        // Searching bytes is enough: in valid UTF-8 a whole-character word can match only at a
        // character boundary.
        for (size_t at = text.find(w); at != std::string::npos; at = text.find(w, at)) text.erase(at, w.size());
    }
    return text;
}

// Controls go first so that they do not use up the limit, and the blank test comes last because
// the cut can create a blank name: three spaces and "abc" with a limit of 3 leave only spaces, so
// the result is empty.
std::string CleanPlayerName(std::string_view typed, size_t limit) {
    std::string name = LimitCodePoints(DropControlCharacters(typed), limit);
    return IsBlankOnly(name) ? std::string() : name;
}

namespace {
// The range includes the half-width middle dot and the separate voiced sound marks, so a voiced
// half-width kana takes two code points and a width of 1.
bool IsHalfKatakana(char32_t c) { return c >= 0xFF65 && c <= 0xFF9F; }
bool IsEnglishAllowed(char32_t c) {
    return c > 0x20 && c < 0x7F && c != U'$' && c != U'`' && c != U'{' && c != U'}';
}
}  // namespace

float Width(std::string_view utf8) {
    float width = 0;
    for (char32_t c : Decode(utf8)) width += IsHalfKatakana(c) ? 0.5f : 1.0f;
    return width;
}

std::string LimitWidth(std::string_view utf8, float limit) {
    std::u32string text = Decode(utf8);
    // A limit of zero or less means no limit.
    if (limit <= 0) return Encode(text);
    float width = 0;
    for (char32_t c : text) width += IsHalfKatakana(c) ? 0.5f : 1.0f;
    // Steps of 0.5 and 1 are exact in float, so the running width does not drift at ordinary
    // lengths. Two full and three half-width characters measure 3.5; with a limit of 3, dropping
    // one half-width character from the end is enough.
    while (width > limit && !text.empty()) {
        width -= IsHalfKatakana(text.back()) ? 0.5f : 1.0f;
        text.pop_back();
    }
    return Encode(text);
}

std::string FilterEnglishInput(std::string_view utf8) {
    std::u32string kept;
    for (char32_t c : Decode(RemoveWords(std::string(utf8), ForbiddenWords())))
        if (IsEnglishAllowed(c)) kept += c;
    return Encode(kept);
}

std::string FilterJapaneseInput(std::string_view utf8) {
    // Built on the first call and then reused; binary_search below needs it sorted.
    static const std::u32string allowed = [] {
        std::u32string list = Decode(JapaneseAllowList());
        std::sort(list.begin(), list.end());
        return list;
    }();
    std::u32string kept;
    for (char32_t c : Decode(RemoveWords(std::string(utf8), ForbiddenWords())))
        if (std::binary_search(allowed.begin(), allowed.end(), c)) kept += c;
    return Encode(kept);
}

// The order matters, because RemoveWords takes the entries in turn: with white space gone first,
// "a h o" becomes "aho" and is then matched. The list lives as long as the program, so the
// returned reference stays valid.
const std::vector<std::string>& ForbiddenWords() {
    // Matched as exact, case-sensitive pieces of the text.
    static const std::vector<std::string> words = {
        "\n", "\t", " ",
        "fuck", "Fuck", "FUCK", "shit", "Shit", "SHIT", "bitch", "Bitch", "BITCH", "cunt", "Cunt", "dick", "Dick",
        "pussy", "Pussy", "asshole", "Asshole", "bastard", "Bastard", "whore", "Whore", "slut", "Slut", "penis",
        "Penis", "vagina", "Vagina", "porn", "Porn", "sex", "Sex", "SEX", "nazi", "Nazi", "rape", "Rape", "kill",
        "Kill", "KILL", "murder", "Murder", "drug", "Drug", "cocaine", "heroin",
        "f*ck", "f**k", "sh*t", "b*tch",
        "死ね", "しね", "シネ", "殺す", "ころす", "コロス", "殺人", "ばか", "バカ", "馬鹿", "あほ", "アホ", "阿呆",
        "くそ", "クソ", "糞", "うんこ", "ウンコ", "うんち", "ウンチ", "ちんこ", "チンコ", "ちんぽ", "チンポ",
        "まんこ", "マンコ", "おっぱい", "オッパイ", "せっくす", "セックス", "えっち", "エッチ", "きちがい",
        "キチガイ", "気違い", "かす", "カス", "ぶす", "ブス", "でぶ", "デブ", "はげ", "ハゲ", "ごみ", "ゴミ",
        "麻薬", "覚醒剤", "大麻", "強盗", "泥棒", "犯罪", "自殺", "レイプ", "れいぷ", "変態", "へんたい", "ヘンタイ",
        "ち○こ", "ち●こ", "ま○こ", "ま●こ", "う○こ", "う●こ", "セ○クス", "セ●クス", "ち○ぽ", "ち●ぽ",
        "baka", "BAKA", "aho", "unko", "chinko", "manko",
    };
    return words;
}

}  // namespace NameRules
