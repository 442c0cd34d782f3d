/*
 * Reads and writes whole files in binary, and lists the files under a folder by shell pattern. A
 * file that cannot be opened or written raises `BakeError`, while the filesystem calls throw their
 * own exceptions.
 */
#include "bake/files.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <sstream>

#include <fnmatch.h>

#include "bake/job.h"

namespace palace::bake {

namespace fs = std::filesystem;

std::string readFile(const fs::path& file) {
    const std::ifstream stream{file, std::ios::binary};
    if (!stream) throw BakeError("cannot read " + file.string());
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

void writeFile(const fs::path& file, std::string_view bytes) {
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    // The draft lies beside its target, so the rename stays within one folder and swaps the file
    // in one step.
    const fs::path draft = file.string() + ".part";
    std::ofstream stream{draft, std::ios::binary};
    stream << bytes;
    // Closing flushes the last bytes, so the check below also catches a disk that filled up.
    stream.close();
    if (!stream) throw BakeError("cannot write " + file.string());
    fs::rename(draft, file);
}

std::vector<std::string> filesMatching(const fs::path& folder, const std::string& pattern) {
    std::vector<std::string> paths;
    if (!fs::is_directory(folder)) return paths;
    for (const auto& entry : fs::recursive_directory_iterator{folder}) {
        std::string path = entry.path().lexically_relative(folder).string();
        if (entry.is_regular_file() && fnmatch(pattern.c_str(), path.c_str(), 0) == 0) paths.push_back(std::move(path));
    }
    std::ranges::sort(paths, [](const auto& a, const auto& b) { return strverscmp(a.c_str(), b.c_str()) < 0; });
    return paths;
}

}  // namespace palace::bake
