/*
 * Text keys of the invitation view and its code dialog.
 */
#pragma once

#include "core/texts.h"

namespace palace::activity::invite_texts {

inline constexpr TextId codePrompt{"activity", 14};
inline constexpr TextId codeBlank{"activity", 15};
inline constexpr TextId codeMissing{"activity", 16};
// The number of invitees goes between these two.
inline constexpr TextId conditionStart{"activity", 17};
inline constexpr TextId conditionEnd{"activity", 18};
// The head is a line of its own; start, count, middle and level make up the second.
inline constexpr TextId levelConditionHead{"activity", 19};
inline constexpr TextId levelConditionStart{"activity", 20};
inline constexpr TextId levelConditionMiddle{"activity", 21};
inline constexpr TextId invitedLabel{"activity", 22};
inline constexpr TextId ownCodeLabel{"activity", 23};
inline constexpr TextId codeNotYetShown{"activity", 24};

}  // namespace palace::activity::invite_texts
