/*
 * Turns names into paths under one root and does the file work there, reporting trouble through
 * return values, while preparing the data folder reports it by throwing. Every name goes through
 * pathOf() first, which refuses those that would climb out of the root. New contents go to a
 * temporary file that is flushed, then renamed over the target, and then the folder is flushed;
 * the promise of old bytes or new rests on that order.
 */
#include "platform/storage/folder.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/start_failure.h"

namespace palace {

namespace fs = std::filesystem;

namespace {

// A write may take only part of the bytes: if it takes 4 of 10, the loop goes on with the other 6.
// A call interrupted by a signal is tried again. Success also means that fsync() went through.
bool writeAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return ::fsync(file) == 0;
}

/// Why the system refused, in each language.
struct Reason {
    std::string chinese;
    std::string english;
};

Reason reasonOf(int error) {
    const std::string english = std::generic_category().message(error);
    switch (error) {
        case EROFS: return {"它在唯讀的檔案系統上", english};
        case EACCES:
        case EPERM: return {"沒有權限", english};
        case ENOTDIR: return {"路徑上有一個檔案擋住了", english};
        case ENOSPC: return {"磁碟已滿", english};
        case EDQUOT: return {"超出了磁碟配額", english};
        default: return {"系統拒絕了", english};
    }
}

[[noreturn]] void cannotMake(const std::string& folder, int error) {
    const Reason reason = reasonOf(error);
    throw StartFailure(
        fmt::format("無法建立資料夾 {}（{}）：請用 --data 指定另一個資料夾，或檢查它上層資料夾的權限。", folder,
                    reason.chinese),
        fmt::format("The data folder {} cannot be made ({}): choose another with --data, or check the permissions "
                    "of the folders above it.",
                    folder, reason.english));
}

// Takes a Reason instead of an errno value, because a read-only mode bit is found without any
// failed call.
[[noreturn]] void cannotWrite(const std::string& folder, const Reason& reason) {
    throw StartFailure(
        fmt::format("資料夾 {} 無法寫入（{}）：請給它寫入的權限，或用 --data 指定另一個資料夾。", folder,
                    reason.chinese),
        fmt::format("The data folder {} cannot be written ({}): give it write permission, or choose another with "
                    "--data.",
                    folder, reason.english));
}

/// Whether a file can be made there: root may write where the mode says no, and a read-only mount refuses all.
int probeWriting(const fs::path& folder) {
    std::string probe = folder / ".palace-XXXXXX";
    const int file = ::mkstemp(probe.data());
    if (file < 0) return errno;
    ::close(file);
    ::unlink(probe.c_str());
    return 0;
}

/// Makes a rename in `folder` outlive a power cut. A file system that cannot flush a folder says EINVAL.
bool flushFolder(const fs::path& folder) {
    const int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return false;
    // errno is read before close(), which may change it.
    const bool isFlushed = ::fsync(handle) == 0 || errno == EINVAL;
    ::close(handle);
    return isFlushed;
}

}  // namespace

void prepareDataFolder(const fs::path& folder) {
    const std::string shown = folder.string();
    struct stat found {};
    if (::stat(folder.c_str(), &found) != 0) {
        std::error_code error;
        fs::create_directories(folder, error);
        if (error) cannotMake(shown, error.value());
        // The checks below need the new folder's own type, owner and mode, which the failed stat()
        // did not fill in.
        if (::stat(folder.c_str(), &found) != 0) cannotMake(shown, errno);
    }
    if (!S_ISDIR(found.st_mode)) {
        throw StartFailure(
            fmt::format("{} 是一個檔案，不是資料夾：請把它移走，或用 --data 指定另一個資料夾。", shown),
            fmt::format("{} is a file, not a folder: move it away, or choose another data folder with --data.", shown));
    }
    if (found.st_uid != ::geteuid()) {
        throw StartFailure(
            fmt::format("資料夾 {} 屬於另一位使用者：請以它的主人執行遊戲，或用 --data 指定你自己的資料夾。", shown),
            fmt::format("The data folder {} belongs to another user: run the game as its owner, or choose a folder of "
                        "your own with --data.",
                        shown));
    }
    // Root can pass the probe below even when the owner's write bit is off, so the bit is tested
    // by itself.
    if ((found.st_mode & S_IWUSR) == 0) cannotWrite(shown, {"它設為唯讀", "it is read-only"});
    if (const int error = probeWriting(folder)) cannotWrite(shown, reasonOf(error));
}

std::optional<fs::path> Folder::pathOf(std::string_view name) const {
    // A null character would cut the path short once it is handed to the system as a C string.
    if (root_.empty() || name.empty() || name.find('\0') != std::string_view::npos) return {};
    // Normalising first brings any climb to the front: "a/../b" becomes "b" and is accepted, while
    // "a/../../b" becomes "../b" and is refused.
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
    // A refused name becomes an empty path, which fails to open like a missing folder and gives an
    // empty list.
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

    // The temporary file lies beside the target, because a rename replaces a file in one step only
    // within one file system.
    std::string aside = path->string() + ".XXXXXX";
    const int file = ::mkstemp(aside.data());
    if (file < 0) return false;
    const bool isWritten = writeAll(file, bytes);
    // close() comes first in the condition so that the file is closed even when writing failed.
    if (::close(file) == 0 && isWritten && std::rename(aside.c_str(), path->c_str()) == 0) {
        // From here the new bytes are already in place, so false means only that the folder's
        // entry may not survive a power cut.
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
