/*
 * Pins the password-based text encryption to reference values made with the openssl command line,
 * so a change in key derivation, padding or Base64 output shows up as a mismatch. The tests go
 * from known ciphertext to the derived key and IV bytes, then to round trips and rejected input. A
 * failed call is recognised by an empty optional together with an error code, and log captures
 * check what the routines print.
 */
#include "framework/EncDec.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/Log.h"

namespace {

// Computed with the openssl command line: the key and IV from
//   openssl kdf -keylen 48 -kdfopt digest:SHA1 -kdfopt pass:swordfish
//     -kdfopt salt:com.inkblade.game.cipher.salt01 -kdfopt iter:5 PBKDF2
// (first 32 bytes the key, next 16 the IV), then
//   printf '<text>' | openssl enc -aes-256-cbc -K <key> -iv <iv> -a -A
constexpr const char* kPassword = "swordfish";
constexpr const char* kText = "Draw a sword. Win the duel. \xE2\x9C\x92";
// The text is 31 bytes, so one padding byte completes two 16-byte blocks, and 32 bytes become 44
// Base64 characters.
constexpr const char* kCipher = "CCGec6pHltdXaffzzfKtcc1EmKuDij9IHVNu1DZYkc0=";
// Empty text still yields one 16-byte block, made up wholly of padding.
constexpr const char* kEmptyCipher = "F7LkVl5L0TY4+f82PBnfsQ==";

TEST(EncDec, MatchesTheOpensslCommandLineBothWays) {
    ASSERT_EQ(EncDec::settings.salt.size(), 31u);
    // The "?" fallback turns a failed call into a plain mismatch instead of reading an empty
    // optional.
    EXPECT_EQ(EncDec::EncryptString(kText, kPassword).value_or("?"), kCipher);
    EXPECT_EQ(EncDec::DecryptString(kCipher, kPassword).value_or("?"), kText);
    EXPECT_EQ(EncDec::EncryptString("", kPassword).value_or("?"), kEmptyCipher);
    EXPECT_EQ(EncDec::DecryptString(kEmptyCipher, kPassword).value_or("?"), "");
}

TEST(EncDec, KeyAndIvAreOnePbkdf2Stream) {
    std::vector<uint8_t> key, iv;
    ASSERT_TRUE(EncDec::GenerateKeyFromPassword(kPassword, 256, key, 128, iv));
    ASSERT_EQ(key.size(), 32u);
    ASSERT_EQ(iv.size(), 16u);
    EXPECT_EQ(key[0], 0x40);
    EXPECT_EQ(key[31], 0x35);
    // The IV continues where the key stops: iv[0] is byte 32 of the 48-byte stream and iv[15] is
    // byte 47.
    EXPECT_EQ(iv[0], 0x0C);
    EXPECT_EQ(iv[15], 0x1B);
}

TEST(EncDec, RoundTripsAnyTextAndIsDeterministic) {
    // Lengths 15 and 16 sit on either side of a block boundary: 15 pads to 16 bytes, 16 pads to
    // 32. The explicit length 3 keeps the zero byte inside the last string.
    for (const std::string& text : {std::string("a"), std::string(15, 'x'), std::string(16, 'y'), std::string(1000, 'z'),
                                   std::string("\xE5\x89\xA3\xE3\x82\x92\xE6\x8F\x8F\xE3\x81\x8F"), std::string("a\0b", 3)}) {
        const auto once = EncDec::EncryptString(text, "pw");
        ASSERT_TRUE(once.has_value());
        EXPECT_EQ(EncDec::EncryptString(text, "pw"), once);
        EXPECT_EQ(EncDec::DecryptString(*once, "pw").value_or("?"), text);
    }
}

TEST(EncDec, DamagedTextOrWrongPasswordGivesAnErrorValue) {
    engine::LogCapture log;
    struct Case {
        const char* what;
        std::string text;
        std::string password;
        EncDec::Error expected;
    };
    // Base64 is checked before the cipher: 22 characters are not a multiple of four, while the
    // 12-character row decodes properly to 9 bytes and fails later, as less than one block.
    const Case cases[] = {
        {"wrong password", kCipher, "swordfisH", EncDec::Error::BAD_PASSWORD_OR_DATA},
        {"not Base64", "CCGec6pH!tdXaffz", kPassword, EncDec::Error::BAD_BASE64},
        {"cut short", std::string(kCipher).substr(0, 22), kPassword, EncDec::Error::BAD_BASE64},
        {"padding inside", "CC==o8cEkrlXvxbivzPyvc2FqFqTjo7QAGAb4BSQkq9=", kPassword, EncDec::Error::BAD_BASE64},
        {"not whole blocks", "CCGec6pHltdX", kPassword, EncDec::Error::BAD_PASSWORD_OR_DATA},
        {"empty", "", kPassword, EncDec::Error::BAD_PASSWORD_OR_DATA},
    };
    for (const Case& c : cases) {
        // Reset for each row, so a code left by the previous row cannot satisfy the check.
        EncDec::Error error = EncDec::Error::NONE;
        EXPECT_FALSE(EncDec::DecryptString(c.text, c.password, &error).has_value()) << c.what;
        EXPECT_EQ(error, c.expected) << c.what;
    }
    EXPECT_TRUE(log.Contains("EncDec: "));
}

TEST(EncDec, DeveloperRoutineLogsTheKeyButNeverThePassword) {
    engine::LogCapture log;
    EncDec::ShowGenerateKey();
    ASSERT_EQ(log.Count("Generate Key = "), 1u);
    for (const std::string& line : log.Lines()) EXPECT_EQ(line.find(EncDec::settings.developerPassword), std::string::npos);
}

}  // namespace
