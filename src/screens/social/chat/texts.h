/*
 * Keys for the chat panel's texts, all in the group `chatScene`. The hint comes in two halves
 * because `hintOf` puts the length limit between them.
 */
#pragma once

#include "core/texts.h"

namespace palace::chat::chat_texts {

inline constexpr TextId worldTag{"chatScene", 1};
inline constexpr TextId emptyText{"chatScene", 2};
inline constexpr TextId onlySpaces{"chatScene", 3};
inline constexpr TextId tooLong{"chatScene", 4};
inline constexpr TextId forbiddenCharacter{"chatScene", 5};
inline constexpr TextId allianceClosed{"chatScene", 6};
inline constexpr TextId hintStart{"chatScene", 7};
inline constexpr TextId hintEnd{"chatScene", 8};

}  // namespace palace::chat::chat_texts
