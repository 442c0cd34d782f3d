/*
 * Turns passwords into scrypt texts that carry their own cost and salt, and checks passwords
 * against them. Both public functions go through `hashWith`, so a check repeats the stored text's
 * own settings and older texts still match after the cost for new ones changes. Nothing is kept
 * between calls.
 */
#include "realm/services/password.h"

#include <stdexcept>

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>

#include "base/digest.h"
#include "base/encoding.h"
#include "base/string_util.h"

namespace palace::realm {
namespace {

constexpr std::size_t saltBytes = 16;
constexpr std::size_t hashBytes = 32;
constexpr std::uint64_t blockSize = 8;
constexpr std::uint64_t parallelism = 1;
constexpr int maxCost = 19;
// scrypt needs about 128 * 8 * 2^cost bytes: 512 MiB at cost 19, while cost 20 would pass this
// limit.
constexpr std::uint64_t maxMemory = std::uint64_t{1} << 30;

std::string hashWith(std::string_view password, std::int64_t cost, std::string_view salt) {
    std::string hash(hashBytes, '\0');
    const bool hashed =
        cost >= 1 && cost <= maxCost &&
        EVP_PBE_scrypt(password.data(), password.size(), reinterpret_cast<const unsigned char*>(salt.data()),
                       salt.size(), std::uint64_t{1} << cost, blockSize, parallelism, maxMemory,
                       reinterpret_cast<unsigned char*>(hash.data()), hash.size()) == 1;
    if (!hashed) throw std::runtime_error{fmt::format("cannot hash a password at cost {}", cost)};
    return fmt::format("{}${}${}", cost, salt, toHex(hash));
}

}  // namespace

std::string hashPassword(std::string_view password, int cost) {
    return hashWith(password, cost, toHex(secureRandomBytes(saltBytes)));
}

bool passwordMatches(std::string_view password, std::string_view stored) {
    const auto pieces = split(stored, '$');
    // The salt goes in as its hex text, just as `hashPassword` used it; decoding it would change
    // the hash. A cost that is no number becomes 0, which throws.
    const std::string again = hashWith(password, parseInteger(pieces.at(0)).value_or(0), pieces.at(1));
    return again.size() == stored.size() && CRYPTO_memcmp(again.data(), stored.data(), stored.size()) == 0;
}

}  // namespace palace::realm
