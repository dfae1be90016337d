/*
 * Converts digits, Latin letters and the space between half and full width, and measures or cuts
 * text by a width of one or two per UTF-16 unit. Both conversions share one routine and differ
 * only in the table, the second being the first reversed, and in which space character may be left
 * alone.
 */
#include "framework/StringExtension.h"

namespace {
constexpr char16_t kSpace = u' ';
constexpr char16_t kIdeographicSpace = u'\u3000';

std::unordered_map<char16_t, char16_t> BuildEmTable() {
    std::unordered_map<char16_t, char16_t> t;
    auto add = [&](char16_t from, char16_t to) {
        // The two widths lie a fixed distance apart: 'A' is 0x41, and 0x41 + 0xFEE0 = 0xFF21, the
        // full-width A.
        for (char16_t c = from; c <= to; ++c) t[c] = static_cast<char16_t>(c + 0xFEE0);
    };
    add(u'0', u'9');
    add(u'A', u'Z');
    add(u'a', u'z');
    // Needs its own entry, as the offset would give 0xFF00 and not the ideographic space, U+3000.
    t[kSpace] = kIdeographicSpace;
    return t;
}

std::unordered_map<char16_t, char16_t> Reversed(const std::unordered_map<char16_t, char16_t>& t) {
    std::unordered_map<char16_t, char16_t> r;
    for (auto [from, to] : t) r[to] = from;
    return r;
}

std::u16string Convert(const std::u16string& s, const std::unordered_map<char16_t, char16_t>& table, char16_t space,
                       bool convertSpace) {
    std::u16string out = s;
    for (char16_t& c : out) {
        // The space to skip is the one on the table's source side; characters without an entry
        // pass through unchanged.
        if (c == space && !convertSpace) continue;
        auto it = table.find(c);
        if (it != table.end()) c = it->second;
    }
    return out;
}
}  // namespace

const std::unordered_map<char16_t, char16_t> StringExtension::EM_CONVERt_TABLE = BuildEmTable();
const std::unordered_map<char16_t, char16_t> StringExtension::HALF_CONVERt_TABLE = Reversed(BuildEmTable());

bool StringExtension::IsChar2Byte(char16_t c) {
    // The range U+FF61 to U+FF9F holds the half-width katakana, which count as one; é (U+00E9)
    // counts as two.
    return c >= u'\u0081' && !(c >= u'\uF8F0' && c <= u'\uF8F3') && !(c >= u'\uFF61' && c <= u'\uFF9F');
}

int StringExtension::GetByteCount(const std::u16string& self) {
    int n = 0;
    for (char16_t c : self) n += IsChar2Byte(c) ? 2 : 1;
    return n;
}

std::u16string StringExtension::SubstringInByte(const std::u16string& self, int byteCount) {
    int sum = 0;
    size_t i = 0;
    for (; i < self.size(); ++i) {
        int w = IsChar2Byte(self[i]) ? 2 : 1;
        // Stops before a character that would pass the limit: "aあb" cut to 2 gives "a", since 1 +
        // 2 exceeds 2. A limit of zero or less gives an empty string.
        if (sum + w > byteCount) break;
        sum += w;
    }
    return self.substr(0, i);
}

std::u16string StringExtension::SafeSubstringInByte(const std::u16string& self, int byteCount) {
    return GetByteCount(self) <= byteCount ? self : SubstringInByte(self, byteCount);
}

std::u16string StringExtension::ConvStrEm(const std::u16string& _str, bool _convertSpace) {
    return Convert(_str, EM_CONVERt_TABLE, kSpace, _convertSpace);
}

std::u16string StringExtension::ConvStrHalf(const std::u16string& _str, bool _convertSpace) {
    return Convert(_str, HALF_CONVERt_TABLE, kIdeographicSpace, _convertSpace);
}
