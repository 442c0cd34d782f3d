#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/string_util.h"

// Texts are measured in half-width units: an ASCII character is 1 unit wide, a Chinese character 2.
namespace palace {

/// The number of characters.
int ulen(std::string_view text);

// `wlen`, the width in units, is in base/string_util.h.

/// The characters in order. A byte that starts none is skipped.
std::vector<std::string> ustring(std::string_view text);

/// Cuts a text into pieces of `units`, or of one more where a wide character crosses the limit.
std::vector<std::string> cut(std::string_view text, int units);

/// The pieces between the matches of `pattern`, in which "." is any byte and "%" makes the next one literal.
std::vector<std::string> splitAtPattern(std::string_view text, std::string_view pattern);

/// The contents of every outermost pair of square brackets.
std::vector<std::string> getNumInString(std::string_view text);

/// Replaces each "[key]" by "[value]".
std::string sbuNumtoString(std::string_view text, const std::map<std::string, std::string>& values);

/// True for a text that holds "&", which a name may not.
bool judge_StrValidity(std::string_view text);

std::string str2base64(std::string_view text);

}  // namespace palace
