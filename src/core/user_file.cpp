/*
 * Keeps the player's record in two stores: the password in the secure storage, everything else as
 * JSON in the documents folder. Start-up reads the file at once, while the password arrives
 * through a callback that may come later; both end up in `data`. `reading_` stands for the read in
 * progress, and replacing it disowns that read's answer. A save deals with the password first and
 * then rewrites the whole file.
 */
#include "core/user_file.h"

#include <algorithm>

#include "base/json.h"
#include "base/json_reader.h"
#include "base/log.h"
#include "platform/storage/folder.h"
#include "platform/storage/secure_storage.h"

namespace palace {
namespace {

constexpr const char* passwordKey = "password";
constexpr int fastestBattleSpeed = 3;

UserRecord readRecord(const JsonReader& file) {
    if (!file.isRecord()) file.fail("expected a record");

    UserRecord record;
    record.UCGuid = file.textOr("UCGuid", "");
    record.acount = file.textOr("acount", "");
    record.otherid = file.textOr("otherid", "");
    if (const auto roles = file.find("roleInfo")) {
        for (const auto& [sid, name] : roles->fields()) record.roleInfo[sid] = name.text();
    }
    record.preSid = file.textOr("preSid", "");
    record.timeout = file.amountOr("timeout", record.timeout);
    record.volume = std::clamp(file.numberOr("volume", record.volume), 0.0, 1.0);
    // Out-of-range numbers are pulled in, not rejected: a stored 7 loads as 3 and a stored 0 as 1.
    record.jiasuNum = std::clamp(file.integerOr("jiasuNum", record.jiasuNum), 1, fastestBattleSpeed);
    if (const auto flag = file.find("isBeginScene")) record.isBeginScene = flag->boolean();
    record.receipt = file.textOr("receipt", "");
    record.signature = file.textOr("signature", "");
    // The presence of a key counts, not its content, so a file with an empty `receipt` gets both
    // keys again at the next save.
    record.hasReceiptKeys = file.has("receipt") || file.has("signature");
    if (const auto times = file.find("checkingTimes")) record.checkingTimes = times->integer();
    return record;
}

Json writeRecord(const UserRecord& record) {
    Json roles = Json::record();
    for (const auto& [sid, name] : record.roleInfo) roles.set(sid, name);

    Json file = Json::record({
        {"otherid", record.otherid},
        {"UCGuid", record.UCGuid},
        {"volume", record.volume},
        {"roleInfo", roles},
        {"preSid", record.preSid},
        {"timeout", record.timeout},
        {"jiasuNum", record.jiasuNum},
        {"order", Json::list()},
    });
    // Unset values are left out, so that a reload finds them unset again and not as a default.
    if (record.isBeginScene) file.set("isBeginScene", *record.isBeginScene);
    if (!record.acount.empty()) file.set("acount", record.acount);
    if (record.hasReceiptKeys) {
        file.set("receipt", record.receipt);
        file.set("signature", record.signature);
    }
    if (record.checkingTimes) file.set("checkingTimes", *record.checkingTimes);
    return file;
}

std::optional<UserRecord> loadRecord(Folder& documents) {
    const auto text = documents.read(UserFile::localPlayerConfig);
    if (!text) return std::nullopt;
    try {
        return readRecord(JsonReader::parse(*text, UserFile::localPlayerConfig));
    } catch (const JsonError& error) {
        logWarning("{}; keeping the file as {}", error.what(), UserFile::damagedCopy);
        // Must happen before `init` saves the defaults under the same name, which would overwrite
        // the damaged text.
        documents.rename(UserFile::localPlayerConfig, UserFile::damagedCopy);
        return std::nullopt;
    }
}

}  // namespace

void UserFile::init() {
    const auto stored = loadRecord(documents_);
    if (stored) {
        data = *stored;
    } else {
        resetToDefaults();
    }
    // A quick account's password exists nowhere else, so it outlives a damaged file.
    readPassword();
    // Must follow `readPassword`. While the read is pending, `savePassword` leaves an empty
    // password alone; a save before it would take the empty one for a change and erase the stored
    // one.
    if (!stored) save();
}

void UserFile::init(InitOptions options) {
    if (!options.isClean) return init();
    // With no read pending, the emptied password counts as a real change, so the save erases the
    // stored one unless that is known to be empty.
    stopReadingPassword();
    resetToDefaults();
    save();
}

void UserFile::whenPasswordRead(std::function<void()> listener) {
    if (!isReadingPassword_) return listener();
    passwordListeners_.push_back(std::move(listener));
}

void UserFile::readPassword() {
    stopReadingPassword();
    isReadingPassword_ = true;
    secrets_.get(passwordKey, [this, reading = std::weak_ptr{reading_}](const std::optional<std::string>& found) {
        // Expired once `stopReadingPassword` has replaced the token or this object is gone, so it
        // is tested before any member is touched.
        if (reading.expired()) return;
        isReadingPassword_ = false;
        data.password = found.value_or("");
        storedPassword_ = data.password;
        // The list is moved out first: a listener may save a new password, which clears
        // `passwordListeners_` during this loop.
        for (const auto& listener : std::exchange(passwordListeners_, {})) listener();
    });
}

void UserFile::stopReadingPassword() {
    reading_ = std::make_shared<int>(0);
    isReadingPassword_ = false;
    passwordListeners_.clear();
}

void UserFile::save() {
    savePassword();
    if (!data.receipt.empty() || !data.signature.empty()) data.hasReceiptKeys = true;
    if (!documents_.write(localPlayerConfig, writeRecord(data).dump())) {
        logWarning("{} could not be saved", localPlayerConfig);
    }
}

void UserFile::resetToDefaults() {
    // The one value that outlives a reset, even a clean one.
    const auto isBeginScene = data.isBeginScene;
    data = {};
    data.isBeginScene = isBeginScene;
}

void UserFile::savePassword() {
    // Until the stored one is known, an empty password only means that it has not come yet.
    if (isReadingPassword_ && data.password.empty()) return;
    // Before the first answer or save `storedPassword_` is unset, which differs from every string,
    // even the empty one.
    if (storedPassword_ == data.password) return;
    // A password set during the read wins; the late answer would otherwise overwrite it in `data`.
    stopReadingPassword();
    if (data.password.empty()) {
        secrets_.erase(passwordKey);
    } else {
        secrets_.set(passwordKey, data.password);
    }
    storedPassword_ = data.password;
}

}  // namespace palace
