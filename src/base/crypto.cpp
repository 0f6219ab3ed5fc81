/*
 * Encrypts and authenticates texts with AES-256 in GCM mode through OpenSSL. `seal` draws a nonce,
 * encrypts, and joins the nonce, the cipher text and the tag; `unseal` cuts them apart by their
 * fixed sizes and gives nothing if the tag does not match. Both go through `runCipher`, for which
 * the tag is a result in one direction and an input in the other.
 */
#include "base/crypto.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>
#include <stdexcept>

namespace base {

namespace {

// A sealed text is the nonce, the cipher text and the tag.
constexpr std::size_t kNonceSize = 12;
constexpr std::size_t kTagSize = 16;

// The order matters: the values go to OpenSSL as they are, where 0 decrypts and 1 encrypts.
enum Direction { Decrypt, Encrypt };

const unsigned char* raw(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* writable(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

/// Encrypting fills the tag; decrypting checks it.
std::optional<std::string> runCipher(Direction direction, std::string_view key, std::string_view nonce,
                                     std::string_view input, std::string& tag) {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> owner(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
    EVP_CIPHER_CTX* const context = owner.get();
    // Reads the tag or writes it, by the request, so the string must already hold kTagSize bytes.
    const auto exchangeTag = [&](int request) { return EVP_CIPHER_CTX_ctrl(context, request, kTagSize, tag.data()); };
    std::string output(input.size(), '\0');
    int written = 0;
    // Stops at the first step that fails. The key's size is checked here because OpenSSL gets only
    // a pointer and reads a fixed number of bytes. Decrypting must set the tag before the final
    // call, which checks it; encrypting can fetch it only afterwards.
    const bool done =
        context && key.size() == kKeySize &&
        EVP_CipherInit_ex(context, EVP_aes_256_gcm(), nullptr, raw(key), raw(nonce), direction) &&
        EVP_CipherUpdate(context, writable(output), &written, raw(input), static_cast<int>(input.size())) &&
        (direction == Encrypt || exchangeTag(EVP_CTRL_GCM_SET_TAG)) &&
        EVP_CipherFinal_ex(context, writable(output) + written, &written) &&
        (direction == Decrypt || exchangeTag(EVP_CTRL_GCM_GET_TAG));
    // When decrypting, `output` is filled before the tag has been checked, so it is given out only
    // if every step succeeded.
    return done ? std::optional(output) : std::nullopt;
}

} // namespace

std::string secureRandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(writable(bytes), static_cast<int>(count)) != 1)
        throw std::runtime_error("the system gives no random bytes");
    return bytes;
}

std::string seal(std::string_view key, std::string_view plain) {
    // Drawn anew for each text, because GCM loses its protection when a nonce is used twice with
    // one key.
    const std::string nonce = secureRandomBytes(kNonceSize);
    std::string tag(kTagSize, '\0');
    const auto cipherText = runCipher(Encrypt, key, nonce, plain, tag);
    if (!cipherText)
        throw std::invalid_argument("cannot encrypt with this key");
    return nonce + *cipherText + tag;
}

std::optional<std::string> unseal(std::string_view key, std::string_view sealed) {
    // Also keeps the subtractions below from wrapping round. A text of exactly 28 bytes passes and
    // stands for an empty plain text.
    if (sealed.size() < kNonceSize + kTagSize)
        return std::nullopt;
    const std::size_t tagStart = sealed.size() - kTagSize;
    std::string tag(sealed.substr(tagStart));
    return runCipher(Decrypt, key, sealed.substr(0, kNonceSize), sealed.substr(kNonceSize, tagStart - kNonceSize), tag);
}

} // namespace base
