#pragma once
// Character tests and conversions for mixed Japanese and Latin text, on UTF-16 code units.
#include <string>
#include <unordered_map>

class StringExtension {
public:
    // ASCII digits, letters and the space to their full-width forms, and back.
    static const std::unordered_map<char16_t, char16_t> EM_CONVERt_TABLE;
    static const std::unordered_map<char16_t, char16_t> HALF_CONVERt_TABLE;

    static bool IsChar2Byte(char16_t c);
    static bool IsCharHalfKatakana(char16_t c) { return c >= u'\uFF65' && c <= u'\uFF9F'; }
    // Wide characters count 2, others 1.
    static int GetByteCount(const std::u16string& self);
    static std::u16string SubstringInByte(const std::u16string& self, int byteCount);
    static std::u16string SafeSubstringInByte(const std::u16string& self, int byteCount);
    static std::u16string ConvStrEm(const std::u16string& _str, bool _convertSpace);
    static std::u16string ConvStrHalf(const std::u16string& _str, bool _convertSpace);
};
