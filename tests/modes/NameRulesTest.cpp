#include "modes/NameRules.h"

#include <gtest/gtest.h>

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

}  // namespace
