#pragma once
// Password-based text cipher: AES-256-CBC with PKCS#7 padding, key and IV from PBKDF2-HMAC-SHA1
// (the password's UTF-8 bytes, the salt, 5 iterations), cipher text as standard Base64.
// Key and IV are derived anew on every call, so one text and password always give one result.
// Nothing in play enciphers anything; a developer routine would.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The cipher's settings, in this one place.
struct EncDecSettings {
    // A 31-character reverse-domain text, used as its UTF-8 bytes.
    std::string salt = "com.inkblade.game.cipher.salt01";
    // The developer routine's password: 16 upper-case letters.
    std::string developerPassword = "INKBLADEDEVTOOLS";
    int iterations = 5;
};

class EncDec {
public:
    using Settings = EncDecSettings;
    static inline Settings settings;

    enum class Error { NONE, BAD_BASE64, BAD_PASSWORD_OR_DATA, CIPHER_FAILURE };

    // On failure these answer nothing and, when given, set *_error; the reason is logged.
    static std::optional<std::string> EncryptString(const std::string& _sourceString, const std::string& _password,
                                                    Error* _error = nullptr);
    static std::optional<std::string> DecryptString(const std::string& _sourceString, const std::string& _password,
                                                    Error* _error = nullptr);
    // The first _keySize / 8 bytes of the PBKDF2 stream are the key, the next _blockSize / 8 the IV.
    static bool GenerateKeyFromPassword(const std::string& _password, int _keySize, std::vector<uint8_t>& _key,
                                        int _blockSize, std::vector<uint8_t>& _iv);
    // Logs "Generate Key = " and the Base64 of a fixed constant under the developer password.
    static void ShowGenerateKey();

    static constexpr int KEY_SIZE = 256;
    static constexpr int BLOCK_SIZE = 128;
    static constexpr float GENERATE_KEY_VALUE = 1.5f;
};
