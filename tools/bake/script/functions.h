#pragma once

#include "bake/script/scope.h"

namespace palace::bake {

using Function = Value (*)(const Value::List& arguments, Drawing& drawing);

/// Throws `BakeError` when there is none of that name, or it takes another number of arguments.
Function findFunction(std::string_view name, std::size_t argumentCount);

/// The same on every machine and in every run.
std::uint64_t stableHash(std::string_view text);

}  // namespace palace::bake
