#pragma once

#include <optional>
#include <string>

// The desktop's secret service. Each call fails quietly where there is none.
namespace palace::keyring {

std::optional<std::string> lookUp(const std::string& name);
bool store(const std::string& name, const std::string& secret);
void clear(const std::string& name);

}  // namespace palace::keyring
