#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace palace::bake {

std::string readFile(const std::filesystem::path& file);

/// Makes the folders on the way. A reader sees the old file or the new one, never a part.
void writeFile(const std::filesystem::path& file, std::string_view bytes);

/// The paths, from `folder`, of the files under it that match a shell pattern ("*" also crosses folders).
/// They are sorted with "2" before "10".
std::vector<std::string> filesMatching(const std::filesystem::path& folder, const std::string& pattern);

}  // namespace palace::bake
