/*
 * Removes space characters from a typed code; tabs and letter case stay.
 */
#include "rules/events/invitation.h"

#include <algorithm>

namespace palace {

std::string invitationCodeAsTyped(std::string_view typed) {
    std::string code{typed};
    std::erase(code, ' ');
    return code;
}

}  // namespace palace
