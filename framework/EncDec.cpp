/*
 * Turns text into Base64 cipher text and back under a password. Encryption goes through Crypt and
 * then Base64Encode; decryption goes through Base64Decode, a block-size check and then Crypt. Both
 * directions derive key and IV in GenerateKeyFromPassword from the shared settings, so text
 * written under one salt or iteration count cannot be read after either is changed. Failures of
 * both directions end in Fail.
 */
#include "framework/EncDec.h"

#include <openssl/evp.h>

#include <cstdio>
#include <memory>

#include "engine/Log.h"

namespace {

using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// Gives callers one return statement that logs, reports the reason if they asked for it and yields
// an empty result.
std::optional<std::string> Fail(EncDec::Error reason, EncDec::Error* out, const char* what) {
    engine::Log::Error(std::string("EncDec: ") + what);
    if (out) *out = reason;
    return std::nullopt;
}

std::string Base64Encode(const std::string& bytes) {
    // Four characters for each started group of three bytes, plus one for the terminating NUL that
    // EVP_EncodeBlock writes. 16 bytes need 4 * 6 + 1 = 25, and the resize below trims that to 24.
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                  reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    out.resize(static_cast<size_t>(n));
    return out;
}

bool IsBase64Char(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

// Standard Base64 with '=' padding only at the end; anything else is damaged.
std::optional<std::string> Base64Decode(const std::string& text) {
    if (text.size() % 4 != 0) return std::nullopt;
    // At most two '=' count as padding; a third one, or one in the middle, fails the alphabet
    // check below.
    size_t pad = 0;
    while (pad < 2 && pad < text.size() && text[text.size() - 1 - pad] == '=') ++pad;
    for (size_t i = 0; i + pad < text.size(); ++i)
        if (!IsBase64Char(text[i])) return std::nullopt;
    std::string out(3 * (text.size() / 4), '\0');
    const int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                  reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (n < 0) return std::nullopt;
    // EVP_DecodeBlock counts padding as zero bytes, so they are cut here: 24 characters ending in
    // "==" decode to 18 bytes, of which 16 are data.
    out.resize(static_cast<size_t>(n) - pad);
    return out;
}

// Runs the whole of `in` through AES-256-CBC one way; false when OpenSSL refuses (a padding
// check that fails on decryption among them).
bool Crypt(bool encrypt, const std::string& in, const std::string& password, std::string& out) {
    std::vector<uint8_t> key, iv;
    if (!EncDec::GenerateKeyFromPassword(password, EncDec::KEY_SIZE, key, EncDec::BLOCK_SIZE, iv)) return false;
    CipherCtx ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx || EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1)
        return false;
    // Leaves room for the padding: a 16-byte input already fills its block, so encryption adds
    // another and gives 32 bytes.
    out.assign(in.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    int n = 0, tail = 0;
    auto* dst = reinterpret_cast<unsigned char*>(out.data());
    if (EVP_CipherUpdate(ctx.get(), dst, &n, reinterpret_cast<const unsigned char*>(in.data()), static_cast<int>(in.size())) != 1)
        return false;
    // The last block is written behind the n bytes already there; on decryption this call also
    // checks and strips the padding.
    if (EVP_CipherFinal_ex(ctx.get(), dst + n, &tail) != 1) return false;
    out.resize(static_cast<size_t>(n + tail));
    return true;
}

}  // namespace

bool EncDec::GenerateKeyFromPassword(const std::string& _password, int _keySize, std::vector<uint8_t>& _key,
                                     int _blockSize, std::vector<uint8_t>& _iv) {
    // Sizes are in bits and must make whole bytes. On failure _key and _iv keep what they held.
    if (_keySize <= 0 || _blockSize <= 0 || _keySize % 8 != 0 || _blockSize % 8 != 0) return false;
    const size_t keyLen = static_cast<size_t>(_keySize / 8), ivLen = static_cast<size_t>(_blockSize / 8);
    // Key and IV come from one stream: 256 and 128 bits make 48 bytes, 0 to 31 for the key and 32
    // to 47 for the IV.
    std::vector<uint8_t> stream(keyLen + ivLen);
    if (PKCS5_PBKDF2_HMAC(_password.data(), static_cast<int>(_password.size()),
                          reinterpret_cast<const unsigned char*>(settings.salt.data()), static_cast<int>(settings.salt.size()),
                          settings.iterations, EVP_sha1(), static_cast<int>(stream.size()), stream.data()) != 1)
        return false;
    _key.assign(stream.begin(), stream.begin() + static_cast<std::ptrdiff_t>(keyLen));
    _iv.assign(stream.begin() + static_cast<std::ptrdiff_t>(keyLen), stream.end());
    return true;
}

std::optional<std::string> EncDec::EncryptString(const std::string& _sourceString, const std::string& _password,
                                                 Error* _error) {
    std::string cipher;
    // An empty source is valid: it becomes one block of padding, which is 24 Base64 characters.
    if (!Crypt(true, _sourceString, _password, cipher)) return Fail(Error::CIPHER_FAILURE, _error, "encryption failed");
    if (_error) *_error = Error::NONE;
    return Base64Encode(cipher);
}

std::optional<std::string> EncDec::DecryptString(const std::string& _sourceString, const std::string& _password,
                                                 Error* _error) {
    // Decoding comes first so that damaged text is reported as BAD_BASE64, apart from a wrong
    // password.
    const std::optional<std::string> cipher = Base64Decode(_sourceString);
    if (!cipher) return Fail(Error::BAD_BASE64, _error, "the text is not valid Base64");
    // Whole blocks only: anything else cannot have come from the encryption.
    if (cipher->empty() || cipher->size() % (BLOCK_SIZE / 8) != 0)
        return Fail(Error::BAD_PASSWORD_OR_DATA, _error, "the cipher text is not a whole number of blocks");
    std::string plain;
    if (!Crypt(false, *cipher, _password, plain))
        return Fail(Error::BAD_PASSWORD_OR_DATA, _error, "wrong password or damaged cipher text");
    if (_error) *_error = Error::NONE;
    return plain;
}

void EncDec::ShowGenerateKey() {
    char value[32];
    std::snprintf(value, sizeof value, "%g", static_cast<double>(GENERATE_KEY_VALUE));
    // A failure needs no message here because EncryptString has already logged it.
    if (auto key = EncryptString(value, settings.developerPassword)) engine::Log::Info("Generate Key = " + *key);
}
