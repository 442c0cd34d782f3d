/*
 * Reads, copies and counts files, either by name within a `Folder` or by full path. Failures come
 * back as an empty optional, an empty text, false or a lower count.
 */
#include "ui/common/files.h"

#include <fstream>
#include <sstream>

#include "platform/storage/folder.h"

namespace palace {

std::optional<std::string> readFile(const Folder& folder, std::string_view name, bool dropByteOrderMark) {
    auto text = folder.read(name);
    // The bytes are dropped unchecked, so set the flag just for files that start with the mark. A
    // text shorter than three bytes becomes empty.
    if (text && dropByteOrderMark) text->erase(0, 3);
    return text;
}

std::vector<std::string> readFileLines(const Folder& folder, std::string_view name) {
    std::istringstream text{readFile(folder, name, true).value_or("")};
    std::vector<std::string> lines;
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    return lines;
}

std::string readTextFile(const std::filesystem::path& file) {
    std::ostringstream text;
    // A file that failed to open adds no characters, which leaves the result empty.
    text << std::ifstream{file, std::ios::binary}.rdbuf();
    return text.str();
}

bool has_file(const Folder& folder, std::string_view name) {
    return folder.exists(name);
}

bool copyFile(const Folder& from, std::string_view sourceName, Folder& to, std::string_view targetName) {
    const auto bytes = from.read(sourceName);
    return bytes && to.write(targetName, *bytes);
}

int getFileCount(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    std::error_code error;
    int count = 0;
    // An error while opening or advancing turns the iterator into the end, so the loop stops and
    // the count so far is returned.
    for (fs::recursive_directory_iterator entry{folder, fs::directory_options::skip_permission_denied, error}, end;
         entry != end; entry.increment(error)) {
        count += entry->is_regular_file(error);
    }
    return count;
}

}  // namespace palace
