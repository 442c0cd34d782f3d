#pragma once

#include "core/texts.h"

namespace palace::toolkit_texts {

/// The game's name, on its window.
inline constexpr TextId windowTitle{"application", 1};
/// Where the password went when the desktop's keyring did not take it; the folder follows.
inline constexpr TextId passwordSealed{"application", 2};

/// What a notice page shows when it cannot be loaded.
inline constexpr TextId pageFailed{"webView", 1};

}  // namespace palace::toolkit_texts
