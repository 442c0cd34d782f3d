#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace palace {

class Folder;

/// A file's text, without its first three bytes when `dropByteOrderMark` is set.
std::optional<std::string> readFile(const Folder& folder, std::string_view name, bool dropByteOrderMark = false);

/// The lines of a file that starts with a byte-order mark; none when it cannot be read.
std::vector<std::string> readFileLines(const Folder& folder, std::string_view name);

/// The text at a full path; empty when it cannot be read.
std::string readTextFile(const std::filesystem::path& file);

bool has_file(const Folder& folder, std::string_view name);

bool copyFile(const Folder& from, std::string_view sourceName, Folder& to, std::string_view targetName);

/// The number of files in a folder and in all its subfolders.
int getFileCount(const std::filesystem::path& folder);

}  // namespace palace
