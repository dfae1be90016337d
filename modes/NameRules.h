#pragma once
// Rules for names that players type: what is dropped before a name is saved, how its length is
// counted, and the word filter of the text fields. Texts are UTF-8; every length here counts
// whole code points, so a cut never leaves half a character behind.
#include <string>
#include <string_view>
#include <vector>

namespace NameRules {

// The code points of a UTF-8 text; bytes that do not form a valid character are skipped.
std::u32string Decode(std::string_view utf8);
std::string Encode(std::u32string_view text);

// Without control characters (C0, DEL, C1, line and paragraph separators) and broken bytes.
std::string DropControlCharacters(std::string_view utf8);
// At most `limit` code points, cut at the end.
std::string LimitCodePoints(std::string_view utf8, size_t limit);
// Every character is a space U+0020 or an ideographic space U+3000 (true for the empty text).
bool IsBlankOnly(std::string_view utf8);
// Every occurrence of each word removed, the words taken in order.
std::string RemoveWords(std::string text, const std::vector<std::string>& words);

// The saved form of a typed player name: controls dropped, then cut to `limit` code points;
// a name of spaces only becomes the empty name.
std::string CleanPlayerName(std::string_view typed, size_t limit);

// The width of a text for a field's limit: a half-width katakana counts 0.5, any other
// character 1.
float Width(std::string_view utf8);
// Cut from the end, whole characters at a time, until the width is at most `limit` (0: none).
std::string LimitWidth(std::string_view utf8, float limit);
// The English allow-list filter of plain text inputs: the forbidden words (white space first)
// are removed, then every character that is not a letter, a digit or printable ASCII
// punctuation other than "$", "`", "{" and "}".
std::string FilterEnglishInput(std::string_view utf8);
// The same filter with the Japanese allow-list (modes/JapaneseAllowList.cpp, written by
// tools/make_japanese_allow_list.sh): 3,485 characters, the English ones, kana, full-width forms,
// Japanese punctuation and signs, and 2,981 kanji.
std::string FilterJapaneseInput(std::string_view utf8);
std::string_view JapaneseAllowList();

// The words the text fields remove from a confirmed text: a line feed, a tab and a space come
// first, then the forbidden words.
const std::vector<std::string>& ForbiddenWords();

}  // namespace NameRules
