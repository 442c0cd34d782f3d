#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace palace::bake {

/// A PNG of the images among `paths`, in rows, each over its name and natural size.
std::string contactSheet(const std::filesystem::path& pack, const std::vector<std::string>& paths);

}  // namespace palace::bake
