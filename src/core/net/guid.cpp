/*
 * Replaces each "x" of a template with a random character of the alphabet, and draws again until
 * `issued_` accepts the result as new.
 */
#include "core/net/guid.h"

#include <string_view>

namespace palace {

std::string GuidGenerator::generate(Random& random) {
    constexpr std::string_view alphabet = "ABCDEF123456789";
    while (true) {
        std::string guid = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";
        for (char& character : guid) {
            if (character != '-') character = random.pick(alphabet);
        }
        if (issued_.insert(guid).second) return guid;
    }
}

}  // namespace palace
