#pragma once

// What the tests that read the project's own source share.

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

namespace palace {

/// The code with its comments and the insides of its string and character literals blanked, lines kept.
inline std::string blanked(std::string_view code) {
    std::string out{code};
    const auto blank = [&](std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < std::min(to, out.size()); ++i) {
            if (out[i] != '\n') out[i] = ' ';
        }
    };
    for (std::size_t at = 0; at < code.size();) {
        if (code.substr(at, 2) == "//") {
            const std::size_t end = std::min(code.find('\n', at), code.size());
            blank(at, end);
            at = end;
        } else if (code.substr(at, 2) == "/*") {
            const std::size_t end = std::min(code.find("*/", at) + 2, code.size());
            blank(at, end);
            at = end;
        } else if (code[at] == '"' && at > 0 && code[at - 1] == 'R') {
            const std::size_t end = std::min(code.find(")\"", at) + 2, code.size());
            blank(at + 1, end - 1);
            at = end;
        } else if (code[at] == '"' || (code[at] == '\'' && (at == 0 || !std::isalnum(code[at - 1])))) {
            const char quote = code[at];
            std::size_t end = at + 1;
            while (end < code.size() && code[end] != quote) end += code[end] == '\\' ? 2 : 1;
            blank(at + 1, end);
            at = end + 1;
        } else {
            ++at;
        }
    }
    return out;
}

}  // namespace palace
