#include <fstream>

#include "platform/input/input.h"
#include "platform/photos/photo_library.h"
#include "platform/storage/folder.h"
#include "playtest/verbs.h"

// The player's own pictures, and a data folder that refuses a file.
namespace palace::playtest {

namespace fs = std::filesystem;

namespace {

fs::path picturesFolder(Session& session) {
    const auto& folder = session.platform().photos().picturesFolder();
    if (!folder) fail("this run has no pictures folder");
    return *folder;
}

/// The header of a PNG of `side` by `side` pixels, and nothing after it.
std::string hugePngHeader(std::uint32_t side) {
    std::string bytes{"\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16};
    for (int copy = 0; copy < 2; ++copy) {
        for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>(side >> shift & 0xFF);
    }
    bytes += std::string{"\x08\x06\0\0\0", 5};
    return bytes;
}

}  // namespace

void wheel(Session& session, Line& line) {
    const Point position{line.number(), line.number()};
    session.platform().input().wheel({.position = position, .notches = {0, line.number()}});
    session.wait(0ms);
}

void dropFile(Session& session, Line& line) {
    session.platform().input().dropFile({(picturesFolder(session) / line.rest()).string()});
    session.wait(0ms);
}

/// "picture NAME" puts a photo of the screen as it stands into the pictures folder; "picture NAME broken" one that
/// cannot be decoded, and "picture NAME huge" one far too large to decode.
void picture(Session& session, Line& line) {
    const std::string name = line.word();
    std::string bytes;
    if (line.accept("broken")) {
        bytes = session.platform().captureJpeg(screenRect).value().substr(0, 600);
    } else if (line.accept("huge")) {
        bytes = hugePngHeader(30000);
    } else {
        const auto shot = session.platform().captureJpeg(screenRect);
        if (!shot) fail("the screen could not be taken");
        bytes = *shot;
    }
    std::ofstream{picturesFolder(session) / name, std::ios::binary} << bytes;
}

/// A folder in the place of a file of the data folder keeps the game from writing it, whoever runs it.
void block(Session& session, Line& line) {
    const auto path = session.platform().documents().pathOf(line.rest());
    if (!path) fail("that file lies outside the data folder");
    std::error_code error;
    fs::remove(*path, error);
    fs::create_directories(*path / "blocked", error);
    if (error) fail("{} could not be blocked: {}", path->string(), error.message());
}

void unblock(Session& session, Line& line) {
    const auto path = session.platform().documents().pathOf(line.rest());
    std::error_code error;
    if (path && fs::is_directory(*path, error)) fs::remove_all(*path, error);
}

}  // namespace palace::playtest
