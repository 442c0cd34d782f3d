#pragma once

#include <optional>
#include <string_view>
#include <utility>

#include "core/legacy/check_settings.h"
#include "core/legacy/local_record.h"

namespace palace {
class Device;
class Folder;
}  // namespace palace

namespace palace::legacy {

/// `gConfigure`: the keeper of the local record, from before the player's state lived on a server.
class LocalPlayer {
public:
    LocalPlayer(Folder& documents, CheckSettings settings) : documents_(documents), settings_(std::move(settings)) {}

    std::optional<LocalRecord> data;  ///< nothing before `init`

    /// Starts a new player.
    void init(Device& device);
    /// The record is never stored.
    void save() const {}
    /// Whether the stored file has the digest `hash`, in lower-case hexadecimal. False without the file.
    [[nodiscard]] bool verify(std::string_view hash) const;

private:
    Folder& documents_;
    CheckSettings settings_;
};

}  // namespace palace::legacy
