#pragma once

#include <filesystem>

#include "bake/job.h"

namespace palace::bake {

/// A job for each image of the recipes under `assets`/art, and one for the file that declares their scale.
void addArtJobs(Jobs& jobs, const std::filesystem::path& assets);

}  // namespace palace::bake
