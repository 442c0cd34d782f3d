#pragma once

#include <string>
#include <string_view>

#include "rules/state/player_state.h"

namespace palace {

/// The emperor's level from which his own code is shown, and up to which he may enter another's.
inline constexpr int invitationLevel = 10;

[[nodiscard]] inline bool showsOwnInvitationCode(const PlayerState& state) {
    return state.king.level >= invitationLevel;
}

[[nodiscard]] inline bool offersCodeEntry(const PlayerState& state) {
    return !state.invitation.isRelate && state.king.level <= invitationLevel;
}

/// A typed code without its blanks, wherever they stand.
std::string invitationCodeAsTyped(std::string_view typed);

}  // namespace palace
