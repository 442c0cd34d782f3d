#pragma once

#include <filesystem>

namespace palace {

/// Where this build baked its images and sounds.
std::filesystem::path defaultPackDir();

/// Where this build's tables and texts lie.
std::filesystem::path defaultTablesDir();

}  // namespace palace
