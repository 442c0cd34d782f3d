#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace palace::bake {

/// A recipe or a template that cannot be baked. The message names the place and the reason.
class BakeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct BakedFile {
    std::string path;  ///< From the root of the pack.
    std::string bytes;
};

/// One file of the pack. Both functions run on any thread, and throw to say that the recipe is bad.
struct Job {
    std::string path;    ///< From the root of the pack.
    std::string origin;  ///< The recipe's file and row, for errors.
    /// All that the result depends on. The job is skipped while this stays the same.
    std::function<std::string()> source;
    /// The file at `path`, and any that go with it.
    std::function<std::vector<BakedFile>()> bake;
};

using Jobs = std::vector<Job>;

}  // namespace palace::bake
