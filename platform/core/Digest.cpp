/*
 * Hashes the bytes in one OpenSSL call and spells the digest out in hexadecimal.
 */
#include "platform/core/Digest.h"

#include <openssl/evp.h>

namespace platform {

std::string sha256Hex(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr);
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    for (unsigned int i = 0; i < length; ++i) {
        // The high half goes first, so 0x0A becomes "0a" with its zero kept.
        hex += digits[digest[i] >> 4];
        hex += digits[digest[i] & 0xf];
    }
    return hex;
}

} // namespace platform
