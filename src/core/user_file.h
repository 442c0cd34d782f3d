#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/duration.h"

namespace palace {

class Folder;
class SecureStorage;

/// What the device remembers between runs.
struct UserRecord {
    // The account
    std::string UCGuid;  ///< empty while this device has no account
    std::string acount;
    std::string password;  ///< kept in the secure storage, never in the file
    std::string otherid;

    // The servers
    std::map<std::string, std::string> roleInfo;  ///< the role's name by server `sid`
    std::string preSid;                           ///< the server of the last role login
    Seconds timeout = 0;                          ///< the running time at the last suspension or exit

    // Preferences
    double volume = 1;  ///< 0 to 1
    int jiasuNum = 1;   ///< the battle speed, 1 to 3
    std::optional<bool> isBeginScene;

    // A store purchase that the game server has not confirmed yet. From the first purchase until a clean, the file
    // holds both keys, "" when no receipt waits.
    std::string receipt;
    std::string signature;
    bool hasReceiptKeys = false;
    std::optional<int> checkingTimes;

    bool operator==(const UserRecord&) const = default;
};

/// The user record and its file. Change `data`, then `save`.
class UserFile {
public:
    static constexpr const char* localPlayerConfig = "user.json";
    /// Where a file that could not be read is kept, in case its owner wants something back from it.
    static constexpr const char* damagedCopy = "user.damaged.json";

    struct InitOptions {
        bool isClean = false;  ///< forget the account and all that belongs to it
    };

    UserFile(Folder& documents, SecureStorage& secrets) : documents_(documents), secrets_(secrets) {}

    UserRecord data;

    /// Reads the file. Without a readable one, it saves the defaults. The password follows when the secure storage
    /// gives it, which a keyring that waits for its unlock may delay.
    void init();
    void init(InitOptions options);

    /// Replaces the file in one step. A failure is logged and leaves the old file whole.
    void save();

    /// Runs `listener` once the stored password is in `data`, or at once if it is; not if a clean or another
    /// password came first.
    void whenPasswordRead(std::function<void()> listener);

private:
    void resetToDefaults();
    void readPassword();
    void savePassword();
    /// Whatever the secure storage answers later no longer counts.
    void stopReadingPassword();

    Folder& documents_;
    SecureStorage& secrets_;
    /// What the secure storage holds, so that most saves need not ask a keyring.
    std::optional<std::string> storedPassword_;
    bool isReadingPassword_ = false;
    std::vector<std::function<void()>> passwordListeners_;
    /// Lets a late answer of the secure storage find out whether it still matters.
    std::shared_ptr<int> reading_ = std::make_shared<int>(0);
};

}  // namespace palace
