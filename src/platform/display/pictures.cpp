#include "platform/display/pictures.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include <fmt/format.h>

#include "base/json_reader.h"
#include "platform/start_failure.h"

namespace palace {
namespace {

namespace fs = std::filesystem;

constexpr Size standInSize{48, 48};

// The bytes 0x01 0x2C give 1 * 256 + 44 = 300. Past the end the value is meaningless, but the
// stream has failed by then, which pixelSizeOf() checks.
std::uint32_t readBigEndian(std::istream& in, int bytes) {
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i) value = value << 8 | static_cast<std::uint8_t>(in.get());
    return value;
}

Size readPngSize(std::istream& in) {
    constexpr int sizeOffset = 16;
    in.seekg(sizeOffset);
    // Braces evaluate from left to right, so the width is read first, as it is stored.
    return {readBigEndian(in, 4), readBigEndian(in, 4)};
}

/// Walks the segments up to the start of the frame.
Size readJpegSize(std::istream& in) {
    // Starts right after the two signature bytes that pixelSizeOf() has read.
    while (in.get() == 0xFF) {
        while (in.peek() == 0xFF) in.get();
        const int marker = in.get();
        const std::uint32_t length = readBigEndian(in, 2);
        // The three excluded markers lie in the same range but start no frame.
        const bool startsFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (startsFrame) {
            in.ignore(1);  // The sample precision.
            // The height is stored before the width, so it must be read first.
            const std::uint32_t height = readBigEndian(in, 2);
            return {readBigEndian(in, 2), height};
        }
        // The length counts its own two bytes. Below 2 the unsigned subtraction would wrap round
        // to a huge skip.
        if (length < 2) break;
        in.ignore(length - 2);
    }
    return {};
}

}  // namespace

std::optional<Size> pixelSizeOf(const fs::path& file) {
    constexpr std::uint32_t pngSignature = 0x8950;
    constexpr std::uint32_t jpegSignature = 0xFFD8;
    std::ifstream in{file, std::ios::binary};
    const std::uint32_t signature = readBigEndian(in, 2);
    Size size;
    if (signature == pngSignature) size = readPngSize(in);
    if (signature == jpegSignature) size = readJpegSize(in);
    if (!in || size.width == 0 || size.height == 0) return std::nullopt;
    return size;
}

namespace {

/// Paths are built from what servers send.
bool staysInside(const fs::path& path) {
    // Compares whole components: `a/../b.png` is refused, `a..b.png` is not.
    return path.is_relative() && std::find(path.begin(), path.end(), "..") == path.end();
}

/// A pack that declares no scale has its images at their natural size.
double readPackScale(const fs::path& packDir) {
    if (!fs::exists(packDir / "pack.json") && fs::is_directory(packDir / "image")) return 1;
    try {
        // A scale of zero or less ends in the same failure as an unreadable file, which keeps the
        // later division valid.
        if (const double scale = JsonReader::load(packDir / "pack.json").number("scale"); scale > 0) return scale;
    } catch (const JsonError&) {
        // The sentence below says all that a player can use.
    }
    throw StartFailure(
        fmt::format("{} 裡沒有遊戲的圖片和聲音：請先用 ./run 製作它們，或用 --pack 指定另一個資料夾。",
                    packDir.string()),
        fmt::format("There is no pack of images and sounds in {}: make it first with ./run, or choose another folder "
                    "with --pack.",
                    packDir.string()));
}

}  // namespace

Pictures::Pictures(fs::path packDir, fs::path documentsDir, Report reportMissing)
    : packDir_(std::move(packDir)), documentsDir_(std::move(documentsDir)), reportMissing_(std::move(reportMissing)) {
    if (!packDir_.empty()) scale_ = readPackScale(packDir_);
}

std::shared_ptr<const Picture> Pictures::read(const fs::path& folder, std::string_view path) {
    Picture picture{.id = ++lastId_, .path = std::string{path}, .size = standInSize};
    const bool isAnywhere = folder.empty() && fs::path{path}.is_absolute();
    const bool isInside = !folder.empty() && staysInside(path);
    if (const auto pixels = isAnywhere || isInside ? pixelSizeOf(folder / path) : std::nullopt) {
        picture.file = folder / path;
        // Pixels become units: 200 pixels at scale 2 are 100 units.
        picture.size = {pixels->width / scale_, pixels->height / scale_};
    }
    return std::make_shared<const Picture>(std::move(picture));
}

std::shared_ptr<const Picture> Pictures::find(std::string_view path, ImageFolder folder) {
    if (folder == ImageFolder::Pack) {
        // Pack files are read once, and a failed read is remembered as well.
        const auto known = pack_.find(path);
        return known != pack_.end() ? known->second : pack_.emplace(path, read(packDir_, path)).first->second;
    }
    const fs::path folderPath = folder == ImageFolder::Documents ? documentsDir_ : fs::path{};
    std::error_code absent;
    const fs::path file = folderPath / path;
    // With an error code neither call throws. A missing file gets fixed error values as its
    // version, so it is read again only once it appears.
    const std::pair version{fs::last_write_time(file, absent), fs::file_size(file, absent)};
    Entry& entry = changing_[{folder, std::string{path}}];
    // A changed file gets a new Picture; whoever holds the old one keeps it unchanged.
    if (!entry.picture || entry.version != version) entry = {read(folderPath, path), version};
    return entry.picture;
}

std::shared_ptr<const Picture> Pictures::require(std::string_view path, ImageFolder folder) {
    auto picture = find(path, folder);
    if (!picture->found()) reportBroken(*picture);
    return picture;
}

}  // namespace palace
