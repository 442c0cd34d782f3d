#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace palace {

/// Every way of spoiling one value of the JSON text `sound`: left out, or of a wrong type, size, depth or encoding.
/// Each list is also cut short at every length.
std::vector<std::string> damagedCopies(std::string_view sound);

}  // namespace palace
