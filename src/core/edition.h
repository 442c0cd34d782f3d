#pragma once

#include <string_view>

namespace palace {

struct RuntimeRecord;

/// The edition of this build: "91" or "qvt".
std::string_view getSdkName(const RuntimeRecord& rt);

}  // namespace palace
