/*
 * Builds a name from one random surname and one or two characters, drawn independently, so the
 * same character can come twice.
 */
#include "screens/login/role_name.h"

#include "base/string_util.h"
#include "base/utf8.h"

namespace palace::login {

std::string randomRoleName(Random& random, std::string_view surnames, std::string_view characters) {
    const std::string surname{random.pick(split(surnames, ','))};
    // Picking from code points keeps multi-byte characters whole.
    const std::u32string choice = utf8::decode(characters);
    if (choice.empty()) return surname;

    std::u32string givenName;
    for (int left = random.between(1, 2); left > 0; --left) givenName += random.pick(choice);
    return surname + utf8::encode(givenName);
}

}  // namespace palace::login
