/*
 * Gives compile-time names to entries of the text tables, each a table name and a number. The
 * constants hold keys, not wording, so a screen still has to look the text up. Groups follow use
 * and not numbering, and the numbers have gaps, so none can be worked out from its neighbour. A
 * wrong number still compiles and simply points at another entry.
 */
#pragma once

#include "core/texts.h"

namespace palace::login::texts {

// Servers and versions
inline constexpr TextId noRoleYet{"sceneDefault", 11};
inline constexpr TextId updateTitle{"sceneDefault", 12};
inline constexpr TextId serverClosed{"sceneDefault", 13};
// The number goes from 13 to 15 here.
inline constexpr TextId updateForced{"sceneDefault", 15};
inline constexpr TextId updateNow{"sceneDefault", 16};
inline constexpr TextId updateOptional{"sceneDefault", 17};
inline constexpr TextId download{"sceneDefault", 18};
inline constexpr TextId later{"sceneDefault", 19};
inline constexpr TextId routeFailed{"sceneDefault", 71};

// Roles
inline constexpr TextId surnames{"sceneDefault", 3};
// randomRoleName splits its surnames at commas but takes its characters as an unbroken run, where
// a comma would count as a character to pick.
inline constexpr TextId givenNameCharacters{"sceneDefault", 4};
inline constexpr TextId nameEmpty{"sceneDefault", 5};
inline constexpr TextId nameTooLong{"sceneDefault", 6};
inline constexpr TextId nameUnreadable{"sceneDefault", 7};
inline constexpr TextId roleQueryFailed{"sceneDefault", 20};

// The account view
inline constexpr TextId accountHint{"sceneDefault", 60};
inline constexpr TextId passwordHint{"sceneDefault", 61};
inline constexpr TextId logInNoAccount{"sceneDefault", 62};
inline constexpr TextId logInNoPassword{"sceneDefault", 63};
inline constexpr TextId logInFailed{"sceneDefault", 64};
inline constexpr TextId logInAdvice{"sceneDefault", 65};
// 66 is passed over: the quick login texts are 67 and 68.
inline constexpr TextId quickFailed{"sceneDefault", 67};
inline constexpr TextId quickAdvice{"sceneDefault", 68};

// Registering
inline constexpr TextId registerNoAccount{"sceneDefault", 53};
inline constexpr TextId registerNoPassword{"sceneDefault", 54};
inline constexpr TextId registerNoConfirmation{"sceneDefault", 55};
inline constexpr TextId registerMismatch{"sceneDefault", 56};
inline constexpr TextId registerFailed{"sceneDefault", 57};
inline constexpr TextId registerAdvice{"sceneDefault", 58};

// Changing a password, or having forgotten it
inline constexpr TextId changeNoAccount{"sceneDefault", 32};
inline constexpr TextId changeNoOldPassword{"sceneDefault", 33};
inline constexpr TextId changeNoNewPassword{"sceneDefault", 34};
inline constexpr TextId changeNoConfirmation{"sceneDefault", 35};
inline constexpr TextId changeMismatch{"sceneDefault", 36};
inline constexpr TextId changeFailed{"sceneDefault", 37};
inline constexpr TextId changeAdvice{"sceneDefault", 38};
// Numbered apart from the changing texts, 32 to 38, though it shares their group.
inline constexpr TextId forgetTitle{"sceneDefault", 22};

// Binding a quick account
inline constexpr TextId bindIncomplete{"sceneDefault", 44};
inline constexpr TextId bindMismatch{"sceneDefault", 45};
inline constexpr TextId bindFailed{"sceneDefault", 46};
inline constexpr TextId bindAdvice{"sceneDefault", 47};

// Forgotten passwords
inline constexpr TextId contactUnset{"supportContacts", 1};

}  // namespace palace::login::texts
