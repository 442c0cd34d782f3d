#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "base/duration.h"

namespace palace {

class Folder;
class Keyring;

/// Keeps secrets in the desktop's keyring. Where there is none, or it refuses or does not answer in time, each goes
/// into an encrypted file of the documents folder, under a random key that only the folder's owner can read.
///
/// The keyring is asked on a thread of its own, so that an unlock prompt never holds up the game, and its answers
/// come on the event thread, in `deliver`. Once it has refused or kept the game waiting, it is not asked again until
/// the next run.
class SecureStorage {
public:
    using Found = std::function<void(const std::optional<std::string>&)>;

    /// Without a keyring, only the file is used. `now` gives the running time, which the patience counts against.
    SecureStorage(Folder& documents, std::shared_ptr<Keyring> keyring, std::function<Millis()> now,
                  Millis patience = 30s);
    SecureStorage(const SecureStorage&) = delete;
    SecureStorage& operator=(const SecureStorage&) = delete;
    /// Does not wait for a keyring that is stuck.
    ~SecureStorage();

    /// Answers at once from the file, or else when the keyring answers or gives up.
    void get(std::string_view key, Found then);
    void set(std::string_view key, std::string_view secret);
    void erase(std::string_view key);

    /// Hands over what the keyring has answered, and gives up on it when it is late.
    void deliver();
    /// Whether a call to the keyring is still out.
    [[nodiscard]] bool isWaiting() const;
    /// Hears, the first time that a secret went into the file in place of the keyring, where the file is.
    void onFileTakesOver(std::function<void(const std::filesystem::path& folder)> listener);

private:
    struct Worker;
    struct Outcome;
    struct Pending;

    /// Runs `call` on the keyring's thread, and `then` on the event thread with what it gave, or with nothing when the
    /// keyring refused or was too late.
    void ask(std::function<Outcome(Keyring&)> call, std::function<void(const Outcome&)> then);
    void giveUp();
    [[nodiscard]] bool usesKeyring() const;
    void keepInFile(std::string_view key, std::string_view secret);

    /// Names a secret in the keyring by an id that the documents folder keeps, so that it follows the folder.
    [[nodiscard]] std::map<std::string, std::string> itemOf(std::string_view key);
    /// How a secret was named before the folder had an id: by its path.
    [[nodiscard]] std::map<std::string, std::string> pathItemOf(std::string_view key) const;
    [[nodiscard]] std::optional<std::string> readSealed(std::string_view key) const;
    bool writeSealed(std::string_view key, std::string_view secret);

    Folder& documents_;
    std::function<Millis()> now_;
    Millis patience_;
    bool hasKeyring_;
    std::shared_ptr<Worker> worker_;  ///< none once the keyring is given up
    std::thread thread_;
    bool isRefused_ = false;
    std::map<int, Pending> pending_;
    int lastCall_ = 0;
    std::function<void(const std::filesystem::path&)> takeOverListener_;
    bool hasToldOfFile_ = false;
};

}  // namespace palace
