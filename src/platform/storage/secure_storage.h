#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace palace {

class Folder;

/// Keeps secrets in the desktop's keyring. Where none answers, each goes into an encrypted file of the documents
/// folder, under a random key that only the folder's owner can read.
class SecureStorage {
public:
    SecureStorage(Folder& documents, bool useKeyring) : documents_(documents), useKeyring_(useKeyring) {}

    [[nodiscard]] std::optional<std::string> get(std::string_view key) const;
    /// False when neither place would take it.
    bool set(std::string_view key, std::string_view secret);
    void erase(std::string_view key);

private:
    /// Names a secret in the keyring, which every data folder of the user shares.
    [[nodiscard]] std::string keyringName(std::string_view key) const;
    [[nodiscard]] std::optional<std::string> readSealed(std::string_view key) const;
    bool writeSealed(std::string_view key, std::string_view secret);

    Folder& documents_;
    bool useKeyring_;
};

}  // namespace palace
