/*
 * Starts a new player's record and checks the stored file against a digest. The two meet in
 * `data`: `verify` hashes the file's text plus the marker with SHA-1, and wraps it in the long
 * form first only when `data` is set and its `hashStatus` is 1.
 */
#include "core/legacy/local_player.h"

#include <exception>

#include "base/digest.h"
#include "base/encoding.h"
#include "platform/device/device.h"
#include "platform/storage/folder.h"

namespace palace::legacy {
namespace {

constexpr int longFormStatus = 1;

std::string keyedDigest(Hash hash, const CheckSettings::Keyed& keyed) {
    return toHex(hmac(hash, keyed.keyWord + keyed.keyDigits, keyed.message));
}

std::string longForm(const CheckSettings& settings, const std::string& marked) {
    // With the default separators: "#", 64 hex digits, "|", the marked text, 128 hex digits, "$",
    // 96 hex digits. Any change of order changes the digest.
    return settings.firstSeparator + keyedDigest(Hash::Sha256, settings.head) + settings.secondSeparator + marked +
           keyedDigest(Hash::Sha512, settings.tail) + settings.thirdSeparator +
           toHex(digest(Hash::Sha384, settings.closingWord));
}

}  // namespace

void LocalPlayer::init(Device& device) {
    // Replaces any earlier record, so `hashStatus` returns to 0.
    data.emplace();
    try {
        data->deviceID = device.deviceId();
    } catch (const std::exception&) {
        // A device without an identifier still starts a player.
    }
}

bool LocalPlayer::verify(std::string_view hash) const {
    const auto text = documents_.read(settings_.fileName);
    if (!text) return false;

    const std::string marked = *text + settings_.marker;
    const bool isLongForm = data && data->hashStatus == longFormStatus;
    return toHex(digest(Hash::Sha1, isLongForm ? longForm(settings_, marked) : marked)) == hash;
}

}  // namespace palace::legacy
