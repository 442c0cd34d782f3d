#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace palace {

/// The files under one folder. A name is relative to it; one that would leave it names nothing.
class Folder {
public:
    explicit Folder(std::filesystem::path root) : root_(std::move(root)) {}

    [[nodiscard]] const std::filesystem::path& root() const { return root_; }
    [[nodiscard]] std::optional<std::filesystem::path> pathOf(std::string_view name) const;

    [[nodiscard]] bool exists(std::string_view name) const;
    [[nodiscard]] std::optional<std::string> read(std::string_view name) const;
    /// The names in a subfolder, in order.
    [[nodiscard]] std::vector<std::string> list(std::string_view subfolder = ".") const;

    /// Replaces the file in one step, so that a crash or a power cut leaves either the old bytes or the new. It
    /// returns once both the bytes and the folder's new entry are on the disk. Only its owner can read it.
    bool write(std::string_view name, std::string_view bytes);
    bool remove(std::string_view name);
    bool rename(std::string_view from, std::string_view to);

private:
    std::filesystem::path root_;
};

/// Makes the folder where the player's files are kept if it is missing, and checks that it is one that the game
/// may write: throws a StartFailure that says what is wrong with it otherwise.
void prepareDataFolder(const std::filesystem::path& folder);

}  // namespace palace
