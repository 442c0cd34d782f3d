#include "platform/storage/secure_storage.h"

#include <memory>

#include <openssl/evp.h>

#include "base/digest.h"
#include "base/encoding.h"
#include "platform/storage/folder.h"
#include "platform/storage/keyring.h"

namespace palace {

namespace {

// A sealed file is AES-256-GCM: the nonce, the tag, then the cipher text.
constexpr std::size_t keySize = 32;
constexpr std::size_t nonceSize = 12;
constexpr std::size_t tagSize = 16;
constexpr const char* keyFile = "secrets/install.key";

std::string sealedFile(std::string_view key) {
    return "secrets/" + toHex(key) + ".sealed";
}

const unsigned char* asBytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

enum class Direction { Open = 0, Seal = 1 };

/// Sealing fills `tag`, and opening checks it.
std::optional<std::string> runCipher(Direction direction, std::string_view key, std::string_view nonce,
                                     std::string_view input, std::string& tag) {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> owner{EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free};
    EVP_CIPHER_CTX* const cipher = owner.get();
    const bool seals = direction == Direction::Seal;
    std::string output(input.size(), '\0');
    auto* const buffer = reinterpret_cast<unsigned char*>(output.data());
    int size = 0;

    const bool succeeded =
        cipher && EVP_CipherInit_ex(cipher, EVP_aes_256_gcm(), nullptr, asBytes(key), asBytes(nonce), seals) == 1 &&
        EVP_CipherUpdate(cipher, buffer, &size, asBytes(input), static_cast<int>(input.size())) == 1 &&
        (seals || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_SET_TAG, tagSize, tag.data()) == 1) &&
        EVP_CipherFinal_ex(cipher, buffer + size, &size) == 1 &&
        (!seals || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_GET_TAG, tagSize, tag.data()) == 1);
    return succeeded ? std::optional{output} : std::nullopt;
}

}  // namespace

std::optional<std::string> SecureStorage::get(std::string_view key) const {
    // A file exists only when the keyring refused the latest value, so it is the newer of the two.
    if (auto secret = readSealed(key)) return secret;
    return useKeyring_ ? keyring::lookUp(keyringName(key)) : std::nullopt;
}

bool SecureStorage::set(std::string_view key, std::string_view secret) {
    if (!useKeyring_ || !keyring::store(keyringName(key), std::string{secret})) return writeSealed(key, secret);
    documents_.remove(sealedFile(key));
    return true;
}

void SecureStorage::erase(std::string_view key) {
    documents_.remove(sealedFile(key));
    if (useKeyring_) keyring::clear(keyringName(key));
}

std::string SecureStorage::keyringName(std::string_view key) const {
    return std::filesystem::absolute(documents_.root() / key).lexically_normal();
}

std::optional<std::string> SecureStorage::readSealed(std::string_view key) const {
    const std::string installKey = documents_.read(keyFile).value_or("");
    const std::string sealed = documents_.read(sealedFile(key)).value_or("");
    if (installKey.size() != keySize || sealed.size() < nonceSize + tagSize) return {};
    std::string tag = sealed.substr(nonceSize, tagSize);
    return runCipher(Direction::Open, installKey, sealed.substr(0, nonceSize), sealed.substr(nonceSize + tagSize), tag);
}

bool SecureStorage::writeSealed(std::string_view key, std::string_view secret) {
    std::string installKey = documents_.read(keyFile).value_or("");
    if (installKey.size() != keySize) {
        installKey = secureRandomBytes(keySize);
        if (!documents_.write(keyFile, installKey)) return false;
    }
    const std::string nonce = secureRandomBytes(nonceSize);
    std::string tag(tagSize, '\0');
    const auto cipherText = runCipher(Direction::Seal, installKey, nonce, secret, tag);
    return cipherText && documents_.write(sealedFile(key), nonce + tag + *cipherText);
}

}  // namespace palace
