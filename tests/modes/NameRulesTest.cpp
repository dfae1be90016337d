#include "modes/NameRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace {

TEST(NameRulesTest, PlayerNamesAreCutInWholeCharactersWithoutControls) {
    struct Case {
        const char* typed;
        const char* saved;
    };
    const Case cases[] = {
        {"Hiroshi", "Hirosh"},                           // six characters
        {"ひろしくんです", "ひろしくんで"},              // three bytes each, cut between characters
        {"😀😀😀😀😀😀😀", "😀😀😀😀😀😀"},               // four bytes each
        {"Ab\ncd\tef", "Abcdef"},                        // controls dropped before the cut
        {"A\x1b[31mB", "A[31mB"},                        // an escape sequence loses its escape
        {"Ann\xc2\x85" "a", "Anna"},                     // a C1 control
        {"Bo\xe2\x80\xa8" "b", "Bob"},                   // a line separator
        {"Zo\xffo\xc3", "Zoo"},                          // broken bytes are not characters
        {"\xc0\xafx", "x"},                              // an overlong slash
        {"   ", ""},                                     // spaces only: the empty name
        {"\xe3\x80\x80 \xe3\x80\x80", ""},               // ideographic spaces too
        {" Kai ", " Kai "},                              // spaces inside a real name stay
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(NameRules::CleanPlayerName(c.typed, 6), c.saved) << c.typed;
}

TEST(NameRulesTest, FieldWidthCountsHalfWidthKatakanaAsHalf) {
    EXPECT_EQ(NameRules::LimitWidth("abcdef", 4), "abcd");
    EXPECT_EQ(NameRules::LimitWidth("ＡＢＣＤＥＦＧ", 6), "ＡＢＣＤＥＦ");
    const std::string twelve = "ｱｲｳｴｵｶｷｸｹｺｻｼ";
    EXPECT_EQ(NameRules::LimitWidth(twelve, 6), twelve);
    EXPECT_FLOAT_EQ(NameRules::Width(twelve), 6.0f);
    EXPECT_EQ(NameRules::LimitWidth("abc", 0), "abc") << "0 means no limit";
}

TEST(NameRulesTest, WordFiltersCutForbiddenWordsAndKeepTheRest) {
    EXPECT_EQ(NameRules::RemoveWords("Mr fuckface", NameRules::ForbiddenWords()), "Mrface");
    EXPECT_EQ(NameRules::RemoveWords("ばかばかしい", NameRules::ForbiddenWords()), "しい") << "every occurrence";
    EXPECT_EQ(NameRules::RemoveWords("Fuckfuck", NameRules::ForbiddenWords()), "") << "case-sensitive entries for each form";
    EXPECT_EQ(NameRules::FilterEnglishInput("Ann-Marie $5 {x}"), "Ann-Marie5x");
    EXPECT_EQ(NameRules::FilterEnglishInput("Jörg_1"), "Jrg_1") << "outside the English allow-list";
}

// The list a Japanese device filters with: its size and kinds, and no way to type a blank name.
TEST(NameRulesTest, TheJapaneseAllowListHoldsItsKindsOnceEach) {
    const std::u32string list = NameRules::Decode(NameRules::JapaneseAllowList());
    EXPECT_EQ(list.size(), 3485u);
    EXPECT_EQ(std::set<char32_t>(list.begin(), list.end()).size(), list.size()) << "every character once";
    EXPECT_EQ(std::count_if(list.begin(), list.end(), [](char32_t c) { return c >= 0x4E00 && c <= 0x9FFF; }), 2981);
    auto in = [&](char32_t c) { return list.find(c) != std::u32string::npos; };
    // The English list and the tab are in it.
    for (char32_t c = 0x21; c < 0x7F; ++c)
        EXPECT_EQ(in(c), c != U'$' && c != U'`' && c != U'{' && c != U'}') << static_cast<int>(c);
    EXPECT_TRUE(in(U'\t'));
    // One of each kind: kana, half-width and full-width forms, punctuation, signs, Greek and
    // Cyrillic, kanji of both levels.
    for (char32_t c : std::u32string(U"あんアヴｱﾟＡｚ０「」、。ー★○♪→┌±ωД日本凜翔"))
        EXPECT_TRUE(in(c)) << static_cast<int>(c);
    // No space of either kind, and nothing from outside the set.
    for (char32_t c : std::u32string(U" \u3000\n€😀가𠮷"))
        EXPECT_FALSE(in(c)) << static_cast<int>(c);
}

TEST(NameRulesTest, TheJapaneseFilterCutsWordsThenEveryCharacterOffTheList) {
    struct Case {
        const char* typed;
        const char* kept;
    };
    const Case cases[] = {
        {"たなか 太郎", "たなか太郎"},       // the space goes with the words
        {"ﾀﾛｳ$-Ｔａｒｏ", "ﾀﾛｳ-Ｔａｒｏ"},   // the dollar is not on the list; the hyphen is
        {"ばかユキ😀", "ユキ"},              // a forbidden word, then an emoji
        {"\xe3\x80\x80星☆\xff", "星☆"},  // an ideographic space and a broken byte
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(NameRules::FilterJapaneseInput(c.typed), c.kept) << c.typed;
}

}  // namespace
