#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "platform/start_failure.h"

namespace palace {

/// Runs the game through `play`, which calls `shown` once the game has started, and tells whatever stops it: a start
/// failure in its own sentences, any other error in sentences that name the data folder and what to do. Returns the
/// process's status.
int playReporting(const std::filesystem::path& dataFolder, const std::string& title,
                  const std::function<void(const std::function<void()>& shown)>& play,
                  const FailureOutlets& outlets = standardOutlets());

}  // namespace palace
