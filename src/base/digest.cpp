/*
 * Computes hashes, keyed hashes and random bytes through OpenSSL. Both hash functions turn the
 * enum into an OpenSSL algorithm, write into a stack buffer big enough for the longest digest, and
 * return just the bytes OpenSSL reports as written. A failure in OpenSSL surfaces as
 * `std::runtime_error`.
 */
#include "base/digest.h"

#include <array>
#include <stdexcept>

#include <openssl/hmac.h>
#include <openssl/rand.h>

namespace palace {

namespace {

const EVP_MD* algorithm(Hash hash) {
    switch (hash) {
        case Hash::Sha1: return EVP_sha1();
        case Hash::Sha256: return EVP_sha256();
        case Hash::Sha384: return EVP_sha384();
        case Hash::Sha512: return EVP_sha512();
    }
    return nullptr;
}

using DigestBuffer = std::array<unsigned char, EVP_MAX_MD_SIZE>;

}  // namespace

std::string digest(Hash hash, std::string_view data) {
    DigestBuffer buffer{};
    unsigned size = 0;
    if (EVP_Digest(data.data(), data.size(), buffer.data(), &size, algorithm(hash), nullptr) != 1) {
        throw std::runtime_error("The digest could not be computed.");
    }
    // SHA-256, for instance, fills 32 bytes of the buffer; the rest must not reach the caller.
    return {buffer.begin(), buffer.begin() + size};
}

std::string hmac(Hash hash, std::string_view key, std::string_view data) {
    DigestBuffer buffer{};
    unsigned size = 0;
    // OpenSSL takes a null key for "the last key" rather than for an empty one.
    if (!HMAC(algorithm(hash), key.empty() ? "" : key.data(), static_cast<int>(key.size()),
              reinterpret_cast<const unsigned char*>(data.data()), data.size(), buffer.data(), &size)) {
        throw std::runtime_error("The HMAC could not be computed.");
    }
    return {buffer.begin(), buffer.begin() + size};
}

std::string secureRandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    // Only 1 means success. Without the check a failed call could hand out the zeros the string
    // was filled with.
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(count)) != 1) {
        throw std::runtime_error("The system gave no random bytes.");
    }
    return bytes;
}

}  // namespace palace
