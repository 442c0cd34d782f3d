#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/display/image.h"

namespace palace {

/// What is known of an image file without decoding it.
struct Picture {
    std::uint64_t id = 0;  ///< A file that is overwritten gets a new one.
    std::string path;
    std::filesystem::path file;  ///< Empty when it is missing or no image.
    Size size;                   ///< In units.

    bool found() const { return !file.empty(); }
};

/// The pixels across and down of a PNG or a JPEG, read from its header; nothing for another file or a broken one.
std::optional<Size> pixelSizeOf(const std::filesystem::path& file);

/// Finds the images of the pack, of the documents folder and of files anywhere, and reads their sizes from their
/// headers.
class Pictures {
public:
    using Report = std::function<void(const std::string& path)>;

    /// Throws std::runtime_error when `packDir` is given and holds no pack.
    Pictures(std::filesystem::path packDir, std::filesystem::path documentsDir, Report reportMissing);

    /// Never null: a missing image has a stand-in.
    std::shared_ptr<const Picture> find(std::string_view path, ImageFolder folder = ImageFolder::Pack);
    /// The same, but it reports a missing image.
    std::shared_ptr<const Picture> require(std::string_view path, ImageFolder folder = ImageFolder::Pack);
    void reportBroken(const Picture& picture) const { reportMissing_(picture.path); }

    /// Pixels a unit, in both folders.
    double scale() const { return scale_; }

private:
    struct Entry {
        std::shared_ptr<const Picture> picture;
        std::pair<std::filesystem::file_time_type, std::uintmax_t> version;
    };

    std::shared_ptr<const Picture> read(const std::filesystem::path& folder, std::string_view path);

    std::filesystem::path packDir_;
    std::filesystem::path documentsDir_;
    Report reportMissing_;
    double scale_ = 1;
    std::map<std::string, std::shared_ptr<const Picture>, std::less<>> pack_;
    /// Of the documents folder, and of files anywhere by their full paths: either may be overwritten.
    std::map<std::pair<ImageFolder, std::string>, Entry> changing_;
    std::uint64_t lastId_ = 0;
};

}  // namespace palace
