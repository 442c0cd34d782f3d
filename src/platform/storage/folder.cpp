#include "platform/storage/folder.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <unistd.h>

namespace palace {

namespace fs = std::filesystem;

namespace {

bool writeAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return ::fsync(file) == 0;
}

/// Makes a rename in `folder` outlive a power cut. A file system that cannot flush a folder says EINVAL.
bool flushFolder(const fs::path& folder) {
    const int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return false;
    const bool isFlushed = ::fsync(handle) == 0 || errno == EINVAL;
    ::close(handle);
    return isFlushed;
}

}  // namespace

std::optional<fs::path> Folder::pathOf(std::string_view name) const {
    if (root_.empty() || name.empty() || name.find('\0') != std::string_view::npos) return {};
    const fs::path relative = fs::path{name}.lexically_normal();
    if (relative.is_absolute() || *relative.begin() == "..") return {};
    return root_ / relative;
}

bool Folder::exists(std::string_view name) const {
    const auto path = pathOf(name);
    std::error_code error;
    return path && fs::is_regular_file(*path, error);
}

std::optional<std::string> Folder::read(std::string_view name) const {
    if (!exists(name)) return {};
    const std::ifstream file{*pathOf(name), std::ios::binary};
    if (!file) return {};
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

std::vector<std::string> Folder::list(std::string_view subfolder) const {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator{pathOf(subfolder).value_or(""), error}) {
        names.push_back(entry.path().filename());
    }
    std::ranges::sort(names);
    return names;
}

bool Folder::write(std::string_view name, std::string_view bytes) {
    const auto path = pathOf(name);
    if (!path) return false;
    std::error_code error;
    fs::create_directories(path->parent_path(), error);

    std::string aside = path->string() + ".XXXXXX";
    const int file = ::mkstemp(aside.data());
    if (file < 0) return false;
    const bool isWritten = writeAll(file, bytes);
    if (::close(file) == 0 && isWritten && std::rename(aside.c_str(), path->c_str()) == 0) {
        return flushFolder(path->parent_path());
    }
    fs::remove(aside, error);
    return false;
}

bool Folder::remove(std::string_view name) {
    std::error_code error;
    return exists(name) && fs::remove(*pathOf(name), error);
}

bool Folder::rename(std::string_view from, std::string_view to) {
    const auto source = pathOf(from);
    const auto target = pathOf(to);
    return source && target && std::rename(source->c_str(), target->c_str()) == 0 && flushFolder(target->parent_path());
}

}  // namespace palace
