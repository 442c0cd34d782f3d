/*
 * Names the mail screen's texts, numbered 1 to 8 under the key "mail", so that views need not
 * repeat the numbers.
 */
#pragma once

#include "core/texts.h"

namespace palace::mail::texts {

inline constexpr TextId giftLabel{"mail", 1};
inline constexpr TextId goldName{"mail", 2};
inline constexpr TextId noGifts{"mail", 3};
inline constexpr TextId codePrompt{"mail", 4};
inline constexpr TextId codeBlank{"mail", 5};
inline constexpr TextId codeMissing{"mail", 6};
inline constexpr TextId mailHeading{"mail", 7};
inline constexpr TextId noMail{"mail", 8};

}  // namespace palace::mail::texts
