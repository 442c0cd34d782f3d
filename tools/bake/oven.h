#pragma once

#include <filesystem>

#include "bake/job.h"

namespace palace::bake {

struct OvenOptions {
    std::filesystem::path pack;
    /// A shell pattern: jobs for other paths are left as they are.
    std::string only = "*";
    /// Hears of each job that was not up to date. Called on one thread at a time.
    std::function<void(std::size_t done, std::size_t total)> onProgress;
};

struct OvenReport {
    std::size_t baked = 0;
    std::size_t upToDate = 0;
    std::vector<std::string> errors;
};

/// Brings the pack up to date with `jobs` on every core, and removes the files of jobs that are no more.
/// Throws, before it bakes anything, when two jobs have one path or a path leads out of the pack.
OvenReport bakePack(const Jobs& jobs, const OvenOptions& options);

}  // namespace palace::bake
