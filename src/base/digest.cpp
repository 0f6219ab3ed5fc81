/*
 * Computes MD5 digests, hexadecimal text and Base64, with OpenSSL's EVP calls doing the hashing
 * and the Base64 itself. A digest context is started on construction, fed block by block and
 * finished once; its 16 raw bytes then pass through the hexadecimal writer. Texts and files take
 * this same path, so equal content gives equal digits.
 */
#include "base/digest.h"

#include <openssl/evp.h>

#include <array>
#include <cstdio>
#include <memory>
#include <stdexcept>

namespace base {

namespace {

class Md5 {
public:
    Md5() {
        if (!m_context || !EVP_DigestInit_ex(m_context.get(), EVP_md5(), nullptr))
            throw std::runtime_error("MD5 is not available");
    }

    void add(std::string_view bytes) { EVP_DigestUpdate(m_context.get(), bytes.data(), bytes.size()); }

    std::string finish() {
        std::string digest(16, '\0');
        EVP_DigestFinal_ex(m_context.get(), reinterpret_cast<unsigned char*>(digest.data()), nullptr);
        return toHex(digest);
    }

private:
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> m_context{EVP_MD_CTX_new(), EVP_MD_CTX_free};
};

} // namespace

std::string md5(std::string_view bytes) {
    Md5 digest;
    digest.add(bytes);
    return digest.finish();
}

std::optional<std::string> md5OfFile(const std::string& path) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rbe"), std::fclose);
    if (!file)
        return std::nullopt;
    Md5 digest;
    std::array<char, 1 << 16> block;
    // A count of 0 means the end or a read error alike; the stream's error flag tells them apart
    // below.
    while (const std::size_t size = std::fread(block.data(), 1, block.size(), file.get()))
        digest.add({block.data(), size});
    return std::ferror(file.get()) ? std::nullopt : std::optional(digest.finish());
}

std::string toHex(std::string_view bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    // The byte must be unsigned for the shift to give an index: 0xAF gives 10 and 15, hence "af".
    for (const unsigned char byte : bytes)
        text += {kDigits[byte >> 4], kDigits[byte & 0xF]};
    return text;
}

namespace base64 {

std::string encode(std::string_view bytes) {
    // Four digits for each three bytes begun: 4 bytes give 6 / 3 * 4 = 8. OpenSSL also writes a
    // closing zero, which lands on the string's own terminator.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), reinterpret_cast<const unsigned char*>(bytes.data()),
                    static_cast<int>(bytes.size()));
    return text;
}

std::string decode(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char digit) { return digit == ' ' || digit == '\t' || digit == '\r' || digit == '\n'; });
    digits.erase(digits.find_last_not_of('=') + 1);
    if (digits.size() % 4 == 1 || digits.find('=') != std::string::npos)
        return {};

    // Taken before the padding is put back: "QQ" gives 2 * 3 / 4 = 1, while "QQ==" decodes to 3
    // bytes, of which the last two are filler.
    const std::size_t size = digits.size() * 3 / 4;
    digits.resize((digits.size() + 3) / 4 * 4, '=');
    std::string bytes(digits.size(), '\0');
    const int decoded =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                        reinterpret_cast<const unsigned char*>(digits.data()), static_cast<int>(digits.size()));
    bytes.resize(decoded < 0 ? 0 : size);
    return bytes;
}

} // namespace base64

} // namespace base
