#pragma once

#include <string>
#include <unordered_set>

#include "base/random.h"

namespace palace {

/// Makes request identifiers in the shape 8-4-4-4-12, never the same one twice in a run.
class GuidGenerator {
public:
    std::string generate(Random& random);

private:
    std::unordered_set<std::string> issued_;
};

}  // namespace palace
